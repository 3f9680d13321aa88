#pragma once

#include <QByteArray>
#include <QString>

// File names as the system holds them: on Linux any bytes but '/' and NUL.
// A name in UTF-8 is read as QFile::decodeName reads it. A byte that starts
// no UTF-8 character (the Latin-1 "ä" of a name from an old folder), which
// QFile::decodeName would make U+FFFD, is kept as the lone surrogate
// U+DC80 to U+DCFF, so that NativeFileName gives the same bytes back and
// the file opens.
QString FileNameFromNative(const QByteArray& bytes);

// The bytes to open: QFile::encodeName, with each kept stray byte put back.
QByteArray NativeFileName(const QString& name);

// The file's name without its folder, as a note starts with it: each
// control character, direction control and stray byte written out, without
// quotes.
QString VisibleFileName(const QString& path);

// The path as the window shows it, with the platform's separators, each
// control character, direction control and stray byte written out (\x1b,
// \u202e, \xe4), without quotes.
QString VisiblePath(const QString& path);

// The path as a message quotes it: „path“ as VisiblePath shows it.
QString QuotedFileName(const QString& path);
