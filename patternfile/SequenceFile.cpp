/*
 * Turns a Sequence into the text of a sequence file and back, and reads or writes such a file by
 * path. SequenceFileBytes writes the first line, one line per frame and the export label line,
 * then, for version 2, the template's own text. ParseSequenceFile checks the size and splits the
 * bytes into lines. It reads the version from the first line, then reads frame lines through
 * ReadFrameLine up to the export label line, and a version 2 file hands the remaining lines to
 * ParseTemplateLines. Every refusal carries a line number counted from 1, and ReadSequenceFile and
 * WriteSequenceFile put the path in front of any reason.
 */
#include "SequenceFile.h"

#include "DecimalUpTo.h"
#include "Encoding.h"
#include "FileName.h"
#include "FileSave.h"
#include "GroupedNumber.h"
#include "QuotedExcerpt.h"
#include "SplitLines.h"
#include "TemplateFile.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr std::string_view FormatName = "Zelvan-Bildfolge";
constexpr std::string_view ExampleFrame = "„200: 0 0 0 0 0 0 0 0 0 0 0 0“";
constexpr std::size_t WordsPerFrame = ColumnCount;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Strips only blanks and tabs from both ends; any other character, such as a CR, stays.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// False for an empty text, so an empty duration or word is refused as no number; a sign, as in
// "-5" or "+5", is refused too.
bool AllDigits(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

// The parts of a text between runs of blanks and tabs.
std::vector<std::string_view> Words(std::string_view text)
{
    // Each pass skips a run of blanks and then takes the run of other characters. A trailing run
    // of blanks yields an empty run, which is dropped, so " 1\t 2 " gives "1" and "2".
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && IsBlank(text[at]))
            ++at;
        const std::size_t start = at;
        while (at < text.size() && !IsBlank(text[at]))
            ++at;
        if (at > start)
            words.push_back(text.substr(start, at - start));
    }
    return words;
}

std::string Quoted(std::string_view text)
{
    return "„" + QuotedExcerpt(text) + "“";
}

// The message starts with "Zeile" and the line number as GroupedNumber writes it, and failedLine
// keeps the same number, counted from 1.
ParsedSequenceFile Refused(std::size_t lineNumber, const std::string& reason)
{
    ParsedSequenceFile refused;
    refused.failedLine = static_cast<int>(lineNumber);
    refused.message = "Zeile " + GroupedNumber(lineNumber) + ": " + reason;
    return refused;
}

struct FirstLine {
    int version = 0;
    std::string fault;  // German, empty when the line names this format
};

// The name must be followed by at least one blank or tab, so "Zelvan-Bildfolge1" is refused. The
// trimmed version must be exactly "1" or "2". Any other run of digits, such as "3" or "01", gets
// the message naming that version; anything else gets the message that this is no sequence.
FirstLine ReadFirstLine(std::string_view line)
{
    const std::string_view text = Trimmed(line);
    if (text.starts_with(FormatName) && text.size() > FormatName.size() && IsBlank(text[FormatName.size()])) {
        const std::string_view version = Trimmed(text.substr(FormatName.size()));
        if (version == "1" || version == "2")
            return {version[0] - '0', {}};
        if (AllDigits(version))
            return {0, "Die Bildfolge hat die Version " + Quoted(version) +
                           "; dieses Programm liest Bildfolgen der Versionen 1 und 2."};
    }
    return {0, "Das ist keine Bildfolge: Die erste Zeile lautet nicht „" + std::string(SequenceFileFirstLine) + "“."};
}

struct FrameLine {
    SequenceFrame frame;
    std::string fault;  // German, empty when the line is a sound frame
};

// Checks run in this order: blank line, colon, duration digits, duration range, then the words,
// and the first fault found is returned. The caller ignores the frame whenever fault is set. Only
// the first colon splits, so a second colon ends up inside a word and is refused there.
FrameLine ReadFrameLine(std::string_view line)
{
    FrameLine read;
    if (Trimmed(line).empty()) {
        read.fault = "Die Zeile ist leer; hier steht ein Bild wie " + std::string(ExampleFrame) + ".";
        return read;
    }
    const std::size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
        read.fault = "Ein Bild steht als Dauer in ms, Doppelpunkt und zwölf Spaltenwörter, etwa " +
                     std::string(ExampleFrame) + ".";
        return read;
    }
    const std::string_view duration = Trimmed(line.substr(0, colon));
    if (!AllDigits(duration)) {
        read.fault = "Die Dauer " + Quoted(duration) + " ist keine ganze Zahl von " + GroupedNumber(FrameMinDurationMs) + " bis " +
                     GroupedNumber(FrameMaxDurationMs) + ".";
        return read;
    }
    // An empty result is reported the same way as a value under the minimum: as a duration outside
    // the range.
    const std::optional<unsigned> ms = DecimalUpTo(duration, static_cast<unsigned>(FrameMaxDurationMs));
    if (!ms || *ms < static_cast<unsigned>(FrameMinDurationMs)) {
        read.fault = "Die Dauer " + Quoted(duration) + " ms liegt nicht zwischen " + GroupedNumber(FrameMinDurationMs) + " und " +
                     GroupedNumber(FrameMaxDurationMs) + " ms.";
        return read;
    }
    read.frame.durationMs = static_cast<int>(*ms);

    // At most WordsPerFrame words are checked and stored, word index 0 going to column 1. Words
    // beyond that count are never looked at, so with one extra word "x" it is the count that is
    // refused, not the word. With one word too few, all the words present are stored and the count
    // is still refused.
    const std::vector<std::string_view> words = Words(line.substr(colon + 1));
    for (std::size_t index = 0; index < words.size() && index < WordsPerFrame; ++index) {
        const std::string column = std::to_string(index + 1);
        if (!AllDigits(words[index])) {
            read.fault = "Das Wort " + Quoted(words[index]) + " für Spalte " + column +
                         " ist keine ganze Zahl von 0 bis " + GroupedNumber(ColumnWordMax) + ".";
            return read;
        }
        const std::optional<unsigned> word = DecimalUpTo(words[index], ColumnWordMax);
        if (!word) {
            read.fault = "Das Wort " + Quoted(words[index]) + " für Spalte " + column +
                         " liegt nicht zwischen 0 und " + GroupedNumber(ColumnWordMax) + ".";
            return read;
        }
        SetColumnWord(read.frame.pattern, static_cast<int>(index + 1), *word);
    }
    if (words.size() != WordsPerFrame)
        read.fault = "Das Bild hat " + GroupedNumber(words.size()) + " Spaltenwörter statt 12.";
    return read;
}

// "Die Bildfolge „<path>“ kann nicht <verb> werden: <reason>"
QString Failure(const QString& verb, const QString& path, const QString& reason)
{
    return QStringLiteral("Die Bildfolge %1 kann nicht %2 werden: %3").arg(QuotedFileName(path), verb, reason);
}

} // namespace

// The export line is written after one blank only when it is not empty, and that blank is the one
// ParseSequenceFile strips. An export line " x" is therefore written as the label, two blanks and
// "x", and read back as " x". The first line names version 2 exactly when there is a template.
std::string SequenceFileBytes(const Sequence& sequence)
{
    std::string bytes = std::string(sequence.exportTemplate ? SequenceFileFirstLineWithTemplate : SequenceFileFirstLine) + "\r\n";
    for (const SequenceFrame& frame : sequence.frames) {
        bytes += std::to_string(frame.durationMs) + ':';
        for (ColumnWord word : ColumnWordsOf(frame.pattern))
            bytes += ' ' + std::to_string(word);
        bytes += "\r\n";
    }
    bytes += SequenceFileExportLabel;
    if (!sequence.exportLine.empty())
        bytes += ' ' + sequence.exportLine;
    bytes += "\r\n";
    if (sequence.exportTemplate)
        bytes += TemplateBytes(*sequence.exportTemplate);
    return bytes;
}

ParsedSequenceFile ParseSequenceFile(std::string_view bytes)
{
    // Checked before splitting and with no line number, so failedLine stays 0.
    if (bytes.size() > static_cast<std::size_t>(FileMaxBytes)) {
        ParsedSequenceFile refused;
        refused.message = TooLargeReason().toStdString();
        return refused;
    }
    const std::vector<std::string_view> lines = SplitLines(bytes);
    if (lines.empty())
        return Refused(1, "Die Datei ist leer; eine Bildfolge beginnt mit der Zeile „" +
                              std::string(SequenceFileFirstLine) + "“.");
    const FirstLine first = ReadFirstLine(lines[0]);
    if (!first.fault.empty())
        return Refused(1, first.fault);

    ParsedSequenceFile parsed;
    // The frame count starts at zero whatever a default Sequence holds, and the limit check below
    // counts from it.
    parsed.sequence.frames.clear();
    for (std::size_t index = 1; index < lines.size(); ++index) {
        // Lines count from 1; this number is also the index of the next line, where a version 2
        // template begins.
        const std::size_t lineNumber = index + 1;
        const std::string_view line = lines[index];
        // The label is recognised before the frame limit is checked, so it is still accepted after
        // the most frames allowed.
        if (line.starts_with(SequenceFileExportLabel)) {
            std::string_view exportLine = line.substr(SequenceFileExportLabel.size());
            // Only one space is stripped; a tab or a second blank stays part of the export line.
            if (exportLine.starts_with(' '))
                exportLine.remove_prefix(1);
            if (parsed.sequence.frames.empty())
                return Refused(lineNumber, "Vor dieser Zeile steht kein Bild; eine Bildfolge hat mindestens ein Bild.");
            if (exportLine.size() > ExportLineMaxBytes)
                return Refused(lineNumber, RefusalText(SequenceRefusal::ExportLineTooLong));
            parsed.sequence.exportLine = exportLine;
            // ParseTemplateLines counts lines over the whole file, so its line number and message
            // are passed on as they are.
            if (first.version == 2) {
                ParsedTemplate read = ParseTemplateLines(lines, lineNumber);
                if (!read.ok) {
                    ParsedSequenceFile refused;
                    refused.failedLine = read.failedLine;
                    refused.message = std::move(read.message);
                    return refused;
                }
                parsed.sequence.exportTemplate = std::move(read.exportTemplate);
                parsed.ok = true;
                return parsed;
            }
            // A line exists at index lineNumber only when something follows the label. With four
            // lines and the label last, lineNumber is 4, and the file is accepted.
            if (lineNumber < lines.size())
                return Refused(lineNumber + 1, "Nach der Zeile „" + std::string(SequenceFileExportLabel) +
                                                   " …“ steht nichts mehr in einer Bildfolge.");
            parsed.ok = true;
            return parsed;
        }
        // Checked before the line is read, so the first frame line past SequenceMaxFrames is the
        // one refused.
        if (parsed.sequence.frames.size() == SequenceMaxFrames)
            return Refused(lineNumber, RefusalText(SequenceRefusal::TooManyFrames));
        FrameLine frame = ReadFrameLine(line);
        if (!frame.fault.empty())
            return Refused(lineNumber, frame.fault);
        parsed.sequence.frames.push_back(frame.frame);
    }
    // The loop ran out without finding the label line; the refusal names the line after the last.
    return Refused(lines.size() + 1, "Die letzte Zeile „" + std::string(SequenceFileExportLabel) + " …“ fehlt.");
}

WriteOutcome WriteSequenceFile(const QString& path, const Sequence& sequence)
{
    const QString reason = WriteFileBytes(path, QByteArray::fromStdString(SequenceFileBytes(sequence)));
    if (!reason.isEmpty())
        return {false, Failure(QStringLiteral("geschrieben"), path, reason)};
    return {true, {}};
}

SequenceReadOutcome ReadSequenceFile(const QString& path)
{
    const QString verb = QStringLiteral("gelesen");
    const ReadBytesOutcome read = ReadFileBytes(path);
    if (!read.ok)
        return {false, {}, Failure(verb, path, read.reason)};
    // The parse views the read bytes without copying them; its message is UTF-8, which
    // fromStdString expects.
    ParsedSequenceFile parsed =
        ParseSequenceFile(std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())));
    if (!parsed.ok)
        return {false, {}, Failure(verb, path, QString::fromStdString(parsed.message))};
    return {true, std::move(parsed.sequence), {}};
}

bool IsSequenceFileName(const QString& path)
{
    // Compared without regard to case, so ".LEDS" and ".Leds" both match.
    return path.endsWith(QStringLiteral(".leds"), Qt::CaseInsensitive);
}
