/*
 * Converts between a byte list and the bytes of a pattern file, and reads and writes such files
 * with German messages that name the path. Writing builds the bytes with PatternFileBytes and
 * saves them through WriteFileBytes. Reading gets bytes from ReadFileBytes and passes them to
 * PatternFileOf, which splits the lines and adds a note when PatternFileDoubt has a doubt.
 */
#include "PatternFile.h"
#include "FileName.h"
#include "FileSave.h"
#include "PatternFileDoubt.h"
#include "SplitLines.h"

namespace {

// "Die Musterdatei „<path>“ kann nicht <verb> werden: <reason>"
QString Failure(const QString& verb, const QString& path, const QString& reason)
{
    return QStringLiteral("Die Musterdatei %1 kann nicht %2 werden: %3").arg(QuotedFileName(path), verb, reason);
}

} // namespace

QByteArray PatternFileBytes(const ByteList& list)
{
    QByteArray bytes;
    // The count is fixed at PatternFileLineCount whatever the list holds, so a list of 3 entries
    // still gives 25 lines each ended by CR LF, and entries past the 25th are not written.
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
    const QString reason = WriteFileBytes(path, PatternFileBytes(list));
    if (!reason.isEmpty())
        return {false, Failure(QStringLiteral("geschrieben"), path, reason)};
    return {true, {}};
}

ReadOutcome ReadPatternFile(const QString& path)
{
    return PatternFileOf(path, ReadFileBytes(path));
}

ReadOutcome PatternFileOf(const QString& path, const ReadBytesOutcome& read)
{
    if (!read.ok)
        return {false, {}, Failure(QStringLiteral("gelesen"), path, read.reason), {}};
    ByteList lines = SplitPatternLines(read.bytes);
    const std::string doubt = PatternFileDoubt(lines);
    // The doubt is shown after the file's visible name and ": ", and the lines are still returned
    // as read, since a doubt does not refuse the file.
    const QString note = doubt.empty() ? QString() : VisibleFileName(path) + QStringLiteral(": ") + QString::fromStdString(doubt);
    return {true, std::move(lines), {}, note};
}
