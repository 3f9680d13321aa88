#pragma once

#include <QByteArray>
#include <QString>

// The bytes of the program's own small files (patterns and sequences), read
// and written whole.

// The program's files hold at most a few hundred kilobytes; anything larger
// was picked by mistake and is refused before it is read.
inline constexpr qint64 FileMaxBytes = 1024 * 1024;

struct WriteOutcome {
    bool ok = false;
    QString message;  // on failure: the path and the system's reason, for a person
};

struct ReadBytesOutcome {
    bool ok = false;
    QByteArray bytes;
    QString reason;  // on failure, for a person; without the path
};

// Reads a regular file (also through a link) of at most FileMaxBytes;
// anything else is refused without waiting on it.
ReadBytesOutcome ReadFileBytes(const QString& path);
// The same for a file of another size, in whole MiB.
ReadBytesOutcome ReadFileBytesUpTo(const QString& path, qint64 maxBytes);

// The reason a file over FileMaxBytes is refused.
QString TooLargeReason();
