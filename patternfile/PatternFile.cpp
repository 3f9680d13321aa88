#include "PatternFile.h"
#include "RegularFile.h"
#include "SplitLines.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

// "Die Musterdatei „<path>“ kann nicht <verb> werden: <reason>"
QString Failure(const QString& verb, const QString& path, const QString& reason)
{
    return QStringLiteral("Die Musterdatei „%1“ kann nicht %2 werden: %3")
        .arg(QDir::toNativeSeparators(path), verb, reason);
}

} // namespace

QByteArray PatternFileBytes(const ByteList& list)
{
    QByteArray bytes;
    for (int i = 0; i < PatternFileLineCount; ++i) {
        const std::string entry = EntryAt(list, static_cast<std::size_t>(i));
        bytes.append(entry.data(), static_cast<qsizetype>(entry.size()));
        bytes.append("\r\n", 2);
    }
    return bytes;
}

ByteList SplitPatternLines(const QByteArray& bytes)
{
    ByteList lines;
    for (std::string_view line : SplitLines(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
        lines.emplace_back(line);
    return lines;
}

WriteOutcome WritePatternFile(const QString& path, const ByteList& list)
{
    const QString verb = QStringLiteral("geschrieben");
    QSaveFile file(path);
    // The new lines go to a temporary file beside the old one, which takes
    // its place once they are all written. A folder that refuses new files
    // (one the user may change the files of, but not add to) allows no such
    // file: then a file the user may write is written in place, at the risk
    // of a half-written file should the write fail.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return {false, Failure(verb, path, file.errorString())};

    const QByteArray bytes = PatternFileBytes(list);
    // The bytes wait in a buffer until the flush; commit() would not notice
    // that writing them failed (a full disk) and put an empty file in place
    // of the old one.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, Failure(verb, path, reason)};
    }
    if (!file.commit())
        return {false, Failure(verb, path, file.errorString())};
    return {true, {}};
}

ReadOutcome ReadPatternFile(const QString& path)
{
    const QString verb = QStringLiteral("gelesen");
    const QString tooLarge = QStringLiteral("Die Datei ist größer als 1 MiB.");
    // A directory, a FIFO or a device would fail or block the window; only
    // regular files (also through a link) are read. The file is judged once
    // it is open, so nothing put at the path afterwards is read instead.
    QFile file;
    const OpenedFile opened = OpenRegularFile(path, file);
    if (!opened.failure.isEmpty())
        return {false, {}, Failure(verb, path, opened.failure)};
    if (opened.size > PatternFileMaxBytes)
        return {false, {}, Failure(verb, path, tooLarge)};

    // One byte beyond the size looked at tells a file that grew since; only
    // then is it read on, up to one byte beyond the limit. Reading the limit
    // at once would take a megabyte for every hundred-byte pattern.
    QByteArray bytes = file.read(opened.size + 1);
    if (bytes.size() > opened.size && file.error() == QFileDevice::NoError)
        bytes += file.read(PatternFileMaxBytes + 1 - bytes.size());
    if (file.error() != QFileDevice::NoError)
        return {false, {}, Failure(verb, path, file.errorString())};
    if (bytes.size() > PatternFileMaxBytes)
        return {false, {}, Failure(verb, path, tooLarge)};
    return {true, SplitPatternLines(bytes), {}};
}
