#include "PatternFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Failure(const QString& what, const QString& path, const QString& reason)
{
    return QStringLiteral("%1 „%2“: %3").arg(what, QDir::toNativeSeparators(path), reason);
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
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    for (qsizetype at = 0; at < size; ++at) {
        const char c = data[at];
        if (c != '\r' && c != '\n')
            continue;
        lines.emplace_back(data + start, static_cast<std::size_t>(at - start));
        if (c == '\r' && at + 1 < size && data[at + 1] == '\n')
            ++at;
        start = at + 1;
    }
    if (start < size)
        lines.emplace_back(data + start, static_cast<std::size_t>(size - start));
    return lines;
}

WriteOutcome WritePatternFile(const QString& path, const ByteList& list)
{
    const QString what = QStringLiteral("Die Musterdatei kann nicht geschrieben werden");
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, Failure(what, path, file.errorString())};

    const QByteArray bytes = PatternFileBytes(list);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return {false, Failure(what, path, reason)};
    }
    if (!file.commit())
        return {false, Failure(what, path, file.errorString())};
    return {true, {}};
}

ReadOutcome ReadPatternFile(const QString& path)
{
    const QString what = QStringLiteral("Die Musterdatei kann nicht gelesen werden");
    const QFileInfo info(path);
    if (!info.exists())
        return {false, {}, Failure(what, path, QStringLiteral("Die Datei gibt es nicht."))};
    // A directory, a FIFO or a device would fail or block the window; only
    // regular files (also through a link) are read.
    if (!info.isFile())
        return {false, {}, Failure(what, path, QStringLiteral("Das ist keine gewöhnliche Datei."))};
    if (info.size() > PatternFileMaxBytes)
        return {false, {}, Failure(what, path, QStringLiteral("Die Datei ist größer als 1 MiB."))};

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {false, {}, Failure(what, path, file.errorString())};
    // One byte beyond the limit tells a file that grew since it was looked at.
    const QByteArray bytes = file.read(PatternFileMaxBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return {false, {}, Failure(what, path, file.errorString())};
    if (bytes.size() > PatternFileMaxBytes)
        return {false, {}, Failure(what, path, QStringLiteral("Die Datei ist größer als 1 MiB."))};
    return {true, SplitPatternLines(bytes), {}};
}
