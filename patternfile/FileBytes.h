#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the program's own small files (patterns and sequences), read
// and written whole.

// The program's files hold at most a few hundred kilobytes; anything larger
// was picked by mistake and is refused before it is read.
inline constexpr qint64 FileMaxBytes = 1024 * 1024;
// A program for the board, or an export, of the most frames a sequence may
// have runs to a few megabytes.
inline constexpr qint64 ProgramMaxBytes = 16 * 1024 * 1024;

struct WriteOutcome {
    bool ok = false;
    QString message;  // on failure: the path and the system's reason, for a person
};

struct ReadBytesOutcome {
    bool ok = false;
    QByteArray bytes;
    QString reason;  // on failure, for a person; without the path
};

// Reads a regular file (also through a link) of at most `mostBytes`;
// anything else is refused without waiting on it.
ReadBytesOutcome ReadFileBytes(const QString& path, qint64 mostBytes = FileMaxBytes);

// The reason a file over `mostBytes` is refused.
QString TooLargeReason(qint64 mostBytes = FileMaxBytes);
