#include "FileBytes.h"
#include "RegularFile.h"

#include <QFile>
#include <QSaveFile>

QString TooLargeReason()
{
    return QStringLiteral("Die Datei ist größer als 1 MiB.");
}

QString WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    // The new bytes go to a temporary file beside the old one, which takes
    // its place once they are all written. A folder that refuses new files
    // (one the user may change the files of, but not add to) allows no such
    // file: then a file the user may write is written in place, at the risk
    // of a half-written file should the write fail.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();

    // The bytes wait in a buffer until the flush; commit() would not notice
    // that writing them failed (a full disk) and put an empty file in place
    // of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return reason;
    }
    if (!file.commit())
        return file.errorString();
    return {};
}

ReadBytesOutcome ReadFileBytes(const QString& path)
{
    // A directory, a FIFO or a device would fail or block the window; only
    // regular files (also through a link) are read. The file is judged once
    // it is open, so nothing put at the path afterwards is read instead.
    QFile file;
    const OpenedFile opened = OpenRegularFile(path, file);
    if (!opened.failure.isEmpty())
        return {false, {}, opened.failure};
    if (opened.size > FileMaxBytes)
        return {false, {}, TooLargeReason()};

    // One byte beyond the size looked at tells a file that grew since; only
    // then is it read on, up to one byte beyond the limit. Reading the limit
    // at once would take a megabyte for every hundred-byte pattern.
    QByteArray bytes = file.read(opened.size + 1);
    if (bytes.size() > opened.size && file.error() == QFileDevice::NoError)
        bytes += file.read(FileMaxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return {false, {}, file.errorString()};
    if (bytes.size() > FileMaxBytes)
        return {false, {}, TooLargeReason()};
    return {true, bytes, {}};
}
