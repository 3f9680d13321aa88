#include "FileBytes.h"
#include "RegularFile.h"

#include <QFile>

namespace {

QString TooLargeReason(qint64 maxBytes)
{
    return QStringLiteral("Die Datei ist größer als %1 MiB.").arg(maxBytes / (1024 * 1024));
}

} // namespace

QString TooLargeReason()
{
    return TooLargeReason(FileMaxBytes);
}

ReadBytesOutcome ReadFileBytes(const QString& path)
{
    return ReadFileBytesUpTo(path, FileMaxBytes);
}

ReadBytesOutcome ReadFileBytesUpTo(const QString& path, qint64 maxBytes)
{
    // A directory, a FIFO or a device would fail or block the window; only
    // regular files (also through a link) are read. The file is judged once
    // it is open, so nothing put at the path afterwards is read instead.
    QFile file;
    const OpenedFile opened = OpenRegularFile(path, file);
    if (!opened.failure.isEmpty())
        return {false, {}, opened.failure};
    if (opened.size > maxBytes)
        return {false, {}, TooLargeReason(maxBytes)};

    // One byte beyond the size looked at tells a file that grew since; only
    // then is it read on, up to one byte beyond the limit. Reading the limit
    // at once would take a megabyte for every hundred-byte pattern.
    QByteArray bytes = file.read(opened.size + 1);
    if (bytes.size() > opened.size && file.error() == QFileDevice::NoError)
        bytes += file.read(maxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    if (bytes.size() > maxBytes)
        return {false, {}, TooLargeReason(maxBytes)};
    return {true, bytes, {}};
}
