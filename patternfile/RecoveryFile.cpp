/*
 * Writes and parses the recovery file. It holds a fixed first line, three labelled lines (the
 * current frame counted from 1 and the two file names, percent-encoded), then the frames exactly
 * as SequenceFileBytes writes them. Parsing takes those lines in that order, each ended by CR LF,
 * and refuses at the first one that is missing or has the wrong label. The rest of the bytes goes
 * to ParseSequenceFile.
 */
#include "RecoveryFile.h"

#include "QuotedExcerpt.h"
#include "SequenceFile.h"

#include <string>
#include <string_view>

namespace {

constexpr std::string_view FirstLine = "Zelvan-Wiederherstellung 1";
constexpr std::string_view CurrentLabel = "Aktuelles Bild: ";
constexpr std::string_view FileLabel = "Musterdatei: ";
constexpr std::string_view SequenceFileLabel = "Folgedatei: ";
constexpr std::string_view LineEnd = "\r\n";
const QByteArray KeptInNames = QByteArrayLiteral("/");

QByteArray NameBytes(const QString& path)
{
    // Percent-encoding keeps only letters, digits, "-._~" and "/", so a name holding a space, CR
    // or LF cannot break the line it is written on. NameFrom reverses the encoding.
    return path.toUtf8().toPercentEncoding(KeptInNames);
}

// Takes the next line, ended by CR LF, off `rest`; false when there is none.
bool TakeLine(std::string_view& rest, std::string_view& line)
{
    const std::size_t end = rest.find(LineEnd);
    if (end == std::string_view::npos)
        return false;
    line = rest.substr(0, end);
    rest.remove_prefix(end + LineEnd.size());
    return true;
}

bool TakeLabelled(std::string_view& rest, std::string_view label, std::string_view& value)
{
    std::string_view line;
    if (!TakeLine(rest, line) || !line.starts_with(label))
        return false;
    value = line.substr(label.size());
    return true;
}

QString NameFrom(std::string_view bytes)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(QByteArray(bytes.data(), qsizetype(bytes.size()))));
}

ParsedRecoveryFile Refused(const QString& reason)
{
    ParsedRecoveryFile refused;
    refused.message = reason;
    return refused;
}

} // namespace

QByteArray RecoveryFileBytes(const RecoveredWork& work)
{
    std::string bytes;
    bytes += FirstLine;
    bytes += LineEnd;
    bytes += CurrentLabel;
    // The frame is stored from 1, so current 0 is written as "Aktuelles Bild: 1", and the parser
    // subtracts 1 again.
    bytes += std::to_string(work.current + 1);
    bytes += LineEnd;
    bytes += FileLabel;
    bytes += NameBytes(work.file).toStdString();
    bytes += LineEnd;
    bytes += SequenceFileLabel;
    bytes += NameBytes(work.sequenceFile).toStdString();
    bytes += LineEnd;
    bytes += SequenceFileBytes(work.frames);
    return QByteArray::fromStdString(bytes);
}

ParsedRecoveryFile ParseRecoveryFile(const QByteArray& bytes)
{
    std::string_view rest(bytes.constData(), std::size_t(bytes.size()));
    std::string_view line;
    if (!TakeLine(rest, line) || line != FirstLine)
        return Refused(QStringLiteral("Die erste Zeile lautet nicht „%1“.").arg(QString::fromUtf8(FirstLine)));
    std::string_view current;
    std::string_view file;
    std::string_view sequenceFile;
    if (!TakeLabelled(rest, CurrentLabel, current) || !TakeLabelled(rest, FileLabel, file)
        || !TakeLabelled(rest, SequenceFileLabel, sequenceFile))
        return Refused(QStringLiteral("Das aktuelle Bild oder die Namen der Dateien fehlen."));
    bool isNumber = false;
    // Empty or non-digit text leaves isNumber false. The range check waits until the frames are
    // parsed, so that the frame count is known.
    const qulonglong number = QByteArray(current.data(), qsizetype(current.size())).toULongLong(&isNumber);

    const ParsedSequenceFile frames = ParseSequenceFile(rest);
    if (!frames.ok)
        return Refused(QStringLiteral("Die Bilder sind beschädigt: %1").arg(QString::fromStdString(frames.message)));
    // With 3 frames, the values 1 to 3 are accepted and become 0 to 2, while 0 or 4 is refused and
    // quoted in the message.
    if (!isNumber || number < 1 || number > frames.sequence.frames.size())
        return Refused(QStringLiteral("Das aktuelle Bild „%1“ gibt es nicht.")
                           .arg(QString::fromStdString(QuotedExcerpt(current))));
    ParsedRecoveryFile parsed;
    parsed.ok = true;
    parsed.work = {frames.sequence, std::size_t(number - 1), NameFrom(file), NameFrom(sequenceFile)};
    return parsed;
}
