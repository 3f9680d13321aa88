#pragma once

#include <QFile>
#include <QString>

// Opens a regular file for reading without waiting on it: a FIFO or a device
// put at the path, even after a look at it, is refused instead of holding the
// window in open() until some writer appears. The type and size are those of
// the file actually opened, so nothing can be swapped in between.
struct OpenedFile {
    QString failure;  // empty when `file` is open; else the reason, for a person
    qint64 size = 0;  // the size when it was opened
};

OpenedFile OpenRegularFile(const QString& path, QFile& file);

// The system's reason for an error number, in German: the C library's text
// in the German locale where it is installed (Qt's own gives the commonest
// errors, no permission, no space, in English only), else in the user's.
QString SystemErrorText(int error);

// The reasons OpenRegularFile gives in its own words.
QString NoSuchFileReason();
QString NotARegularFileReason();
