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

// Writes the bytes in place of the file at `path`, which is replaced only
// once all of them are written; on failure it stays as it was. Only in a
// folder that takes no new file is a writable file written in place. Gives
// the system's reason on failure, else an empty text.
QString WriteFileBytes(const QString& path, const QByteArray& bytes);

// The reason a file over FileMaxBytes is refused.
QString TooLargeReason();
