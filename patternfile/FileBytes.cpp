#include "FileBytes.h"
#include "RegularFile.h"
#include "ExportBound.h"

#include <QFile>

QString TooLargeReason(qint64 mostBytes)
{
    return QStringLiteral("Die Datei ist größer als %1.")
        .arg(QString::fromStdString(SizeText(static_cast<std::size_t>(mostBytes))));
}

ReadBytesOutcome ReadFileBytes(const QString& path, qint64 mostBytes)
{
    // A directory, a FIFO or a device would fail or block the window; only
    // regular files (also through a link) are read. The file is judged once
    // it is open, so nothing put at the path afterwards is read instead.
    QFile file;
    const OpenedFile opened = OpenRegularFile(path, file);
    if (!opened.failure.isEmpty())
        return {false, {}, opened.failure};
    if (opened.size > mostBytes)
        return {false, {}, TooLargeReason(mostBytes)};

    // One byte beyond the size looked at tells a file that grew since; only
    // then is it read on, up to one byte beyond the limit. Reading the limit
    // at once would take a megabyte for every hundred-byte pattern.
    QByteArray bytes = file.read(opened.size + 1);
    if (bytes.size() > opened.size && file.error() == QFileDevice::NoError)
        bytes += file.read(mostBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    if (bytes.size() > mostBytes)
        return {false, {}, TooLargeReason(mostBytes)};
    return {true, bytes, {}};
}
