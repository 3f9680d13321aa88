/*
 * Checks a sequence file's parse against a regular-expression reading of the same lines. It then
 * checks either a refusal's line and message, or a taken sequence's limits, its round trip through
 * SequenceFileBytes and its program lines. A file over FileMaxBytes is checked only for being
 * refused for its size. The reference reading runs only when every line fits ReferenceMaxLength,
 * and the program-line check needs it; the result is the first fault found, empty when none.
 */
#include "SequenceFileCheck.h"

#include "Encoding.h"
#include "FileBytes.h"
#include "LineValueCheck.h"
#include "ReferenceLines.h"
#include "Sequence.h"
#include "SequenceFile.h"
#include "TemplateCheck.h"

#include <array>
#include <regex>
#include <vector>

namespace {

// Decimal digits as a number, or -1 above 99 999.
int Value(std::string digits)
{
    // Leading zeros go first, so "00010" reads as 10.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 5)
        return -1;
    return digits.empty() ? 0 : std::stoi(digits);
}

struct ReferenceFrame {
    int durationMs = 0;
    std::array<int, ColumnCount> words{};
};

// failedLine is 1-based; one past the last line means the file ended before its export line.
// exportTemplate is read only when withTemplate is set.
struct Expected {
    bool ok = false;
    std::size_t failedLine = 0;
    std::vector<ReferenceFrame> frames;
    std::string exportLine;
    bool withTemplate = false;
    ReferenceTemplate exportTemplate;
};

Expected RefusedAt(std::size_t line)
{
    Expected expected;
    expected.failedLine = line;
    return expected;
}

Expected ReferenceReading(const std::vector<std::string>& lines)
{
    static const std::regex firstLine("[ \t]*Zelvan-Bildfolge[ \t]+([12])[ \t]*");
    static const std::regex frameLine("[ \t]*([0-9]+)[ \t]*:[ \t]*([0-9]+([ \t]+[0-9]+){11})[ \t]*");
    static const std::regex number("[0-9]+");
    const std::string label = "Zeile nach jedem Bild:";

    std::smatch version;
    if (lines.empty() || !std::regex_match(lines[0], version, firstLine))
        return RefusedAt(1);
    Expected expected;
    expected.withTemplate = version[1].str() == "2";
    for (std::size_t index = 1; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        const std::size_t lineNumber = index + 1;
        // A prefix test in the label's exact case. It comes before the frame test, so such a line
        // never reads as a frame.
        if (line.compare(0, label.size(), label) == 0) {
            std::string text = line.substr(label.size());
            // Only one blank is dropped; with two blanks, the second stays in the text.
            if (!text.empty() && text[0] == ' ')
                text.erase(0, 1);
            // An export line before any frame, or one over 1000 bytes, is refused at its own line.
            if (expected.frames.empty() || text.size() > 1000)
                return RefusedAt(lineNumber);
            if (expected.withTemplate) {
                // lineNumber, taken as a 0-based index, is the line right after the export line,
                // where the template's first label must stand.
                expected.exportTemplate = ReferenceTemplateReading(lines, lineNumber);
                if (!expected.exportTemplate.ok)
                    return RefusedAt(expected.exportTemplate.failedLine);
                expected.ok = true;
                expected.exportLine = text;
                return expected;
            }
            // Version 1 ends at the export line, so any further line is refused at itself.
            if (lineNumber != lines.size())
                return RefusedAt(lineNumber + 1);
            expected.ok = true;
            expected.exportLine = text;
            return expected;
        }
        std::smatch match;
        // Once 10 000 frames are read, a further frame line is refused even when it is sound.
        if (expected.frames.size() == 10000 || !std::regex_match(line, match, frameLine))
            return RefusedAt(lineNumber);
        ReferenceFrame frame;
        frame.durationMs = Value(match[1].str());
        // The -1 that Value gives above 99 999 fails the lower bound too.
        if (frame.durationMs < 10 || frame.durationMs > 60000)
            return RefusedAt(lineNumber);
        const std::string words = match[2].str();
        std::size_t column = 0;
        for (auto at = std::sregex_iterator(words.begin(), words.end(), number); at != std::sregex_iterator(); ++at) {
            const int word = Value(at->str());
            if (word < 0 || word > 1023)
                return RefusedAt(lineNumber);
            // frameLine admits exactly twelve numbers, one for each pass here.
            frame.words[column++] = word;
        }
        expected.frames.push_back(frame);
    }
    return RefusedAt(lines.size() + 1);
}

bool FitsReference(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.size() > ReferenceMaxLength)
            return false;
    return true;
}

// Two refusals are compared by line only. A taken file is compared by every frame, duration, word,
// export line and template block.
std::string CheckAgainstReference(const ParsedSequenceFile& parsed, const Expected& expected)
{
    if (parsed.ok != expected.ok || parsed.failedLine != static_cast<int>(expected.failedLine))
        return "the parser " + std::string(parsed.ok ? "takes" : "refuses") + " the file (line " +
               std::to_string(parsed.failedLine) + "), the reference " + (expected.ok ? "takes" : "refuses") +
               " it (line " + std::to_string(expected.failedLine) + ")";
    if (!parsed.ok)
        return {};
    if (parsed.sequence.frames.size() != expected.frames.size())
        return "the parser reads " + std::to_string(parsed.sequence.frames.size()) + " frames, the reference " +
               std::to_string(expected.frames.size());
    for (std::size_t index = 0; index < expected.frames.size(); ++index) {
        const SequenceFrame& frame = parsed.sequence.frames[index];
        if (frame.durationMs != expected.frames[index].durationMs)
            return "frame " + std::to_string(index + 1) + " has another duration than the reference reads";
        const ColumnWords words = ColumnWordsOf(frame.pattern);
        for (int column = 0; column < ColumnCount; ++column)
            if (static_cast<int>(words[column]) != expected.frames[index].words[column])
                return "frame " + std::to_string(index + 1) + ", column " + std::to_string(column + 1) +
                       " has another word than the reference reads";
    }
    if (parsed.sequence.exportLine != expected.exportLine)
        return "the export line is another than the reference reads";
    if (parsed.sequence.exportTemplate.has_value() != expected.withTemplate)
        return "the parser and the reference disagree whether the sequence has a template";
    if (const auto& own = parsed.sequence.exportTemplate;
        own && (own->beginning != expected.exportTemplate.blocks[0] || own->frame != expected.exportTemplate.blocks[1] ||
                own->end != expected.exportTemplate.blocks[2]))
        return "the template's lines are others than the reference reads";
    return {};
}

// A refusal may name the line one past the last, as the reference does for a file without its
// export line. The message must open with "Zeile N: " or "Zeile N, Spalte ", for example "Zeile 3:
// ".
std::string CheckRefusal(const ParsedSequenceFile& parsed, std::size_t lineCount)
{
    if (parsed.message.empty())
        return "a refusal without a message";
    // Quotes of at most 60 characters of 4 bytes, and the words around them.
    if (parsed.message.size() > 1000)
        return "a refusal's message of " + std::to_string(parsed.message.size()) + " bytes";
    if (parsed.failedLine < 1 || static_cast<std::size_t>(parsed.failedLine) > lineCount + 1)
        return "the refused line " + std::to_string(parsed.failedLine) + " is neither among the " +
               std::to_string(lineCount) + " lines nor the one after them";
    const std::string start = "Zeile " + std::to_string(parsed.failedLine);
    if (parsed.message.rfind(start + ": ", 0) != 0 && parsed.message.rfind(start + ", Spalte ", 0) != 0)
        return "the message does not start with its line";
    return {};
}

std::string CheckLimits(const Sequence& sequence)
{
    if (sequence.frames.empty() || sequence.frames.size() > SequenceMaxFrames)
        return "a sequence of " + std::to_string(sequence.frames.size()) + " frames";
    for (const SequenceFrame& frame : sequence.frames)
        if (frame.durationMs < FrameMinDurationMs || frame.durationMs > FrameMaxDurationMs)
            return "a frame of " + std::to_string(frame.durationMs) + " ms";
    if (sequence.exportLine.find_first_of("\r\n") != std::string::npos)
        return "a line end in the export line";
    if (sequence.exportLine.size() > ExportLineMaxBytes)
        return "an export line of " + std::to_string(sequence.exportLine.size()) + " bytes";
    return {};
}

// Each line must end in CR LF: one line a frame, two more lines, and for a template three labels
// and all its lines, so two frames without a template give 4. The ends_with test keeps bytes from
// trailing the last CR LF. Reading back must give an equal sequence, and writing that again must
// give the very same bytes.
std::string CheckWrittenBack(const Sequence& sequence)
{
    const std::string written = SequenceFileBytes(sequence);
    std::size_t lineEnds = 0;
    for (std::size_t at = 0; at < written.size(); ++at) {
        if (written[at] == '\n')
            return "a lone LF in the written file";
        if (written[at] != '\r')
            continue;
        if (at + 1 == written.size() || written[at + 1] != '\n')
            return "a lone CR in the written file";
        ++lineEnds;
        ++at;
    }
    const std::size_t templateLines =
        sequence.exportTemplate ? 3 + sequence.exportTemplate->beginning.size() + sequence.exportTemplate->frame.size() +
                                      sequence.exportTemplate->end.size()
                                : 0;
    if (lineEnds != sequence.frames.size() + 2 + templateLines || !written.ends_with("\r\n"))
        return "the written file is not one line a frame, two more and its template's, each ended by CR LF";

    const ParsedSequenceFile reread = ParseSequenceFile(written);
    if (!reread.ok)
        return "the written file is refused: " + reread.message;
    if (reread.sequence != sequence)
        return "the written file reads back to another sequence";
    if (SequenceFileBytes(reread.sequence) != written)
        return "the written file, read and written again, gives other bytes";
    return {};
}

// The export line with each "{ms}" and "{n}" put in, cut apart by a regular
// expression.
std::string ReferenceExportLine(const std::string& exportLine, std::size_t number, int durationMs)
{
    static const std::regex placeholder("\\{ms\\}|\\{n\\}");
    std::string line;
    std::sregex_token_iterator part(exportLine.begin(), exportLine.end(), placeholder, {-1, 0});
    for (; part != std::sregex_token_iterator(); ++part) {
        if (*part == "{ms}")
            line += std::to_string(durationMs);
        else if (*part == "{n}")
            line += std::to_string(number);
        else
            line += part->str();
    }
    return line;
}

std::string CheckProgramLines(const Sequence& sequence, const Expected& expected)
{
    std::string lines;
    for (std::size_t index = 0; index < expected.frames.size(); ++index) {
        const ReferenceFrame& frame = expected.frames[index];
        for (int column = 1; column <= ColumnCount; ++column)
            lines += "Leds(" + std::to_string(column) + ") = " + std::to_string(frame.words[column - 1]) + "\r\n";
        // After the last frame the export line is left out only when it is empty; between frames
        // an empty one is still written as an empty line. Two frames and an empty export line give
        // 12 lines, one empty line, then 12 lines.
        if (!expected.exportLine.empty() || index + 1 < expected.frames.size())
            lines += ReferenceExportLine(expected.exportLine, index + 1, frame.durationMs) + "\r\n";
    }
    if (SequenceProgramLines(sequence) != lines)
        return "the program lines are not the frames' words each followed by its export line";
    return {};
}

} // namespace

std::string CheckSequenceFileBytes(std::string_view bytes)
{
    const ParsedSequenceFile parsed = ParseSequenceFile(bytes);
    if (bytes.size() > static_cast<std::size_t>(FileMaxBytes)) {
        // A size refusal names no line and carries exactly TooLargeReason's text.
        if (parsed.ok || parsed.failedLine != 0 || parsed.message != TooLargeReason().toStdString())
            return "a file over 1 MiB is not refused for its size";
        return {};
    }

    const std::vector<std::string> lines = ReferenceLines(bytes);
    const bool referenceRead = FitsReference(lines);
    // When the reference is not read, an empty Expected stands here; nothing below uses it, since
    // CheckProgramLines is skipped then.
    const Expected expected = referenceRead ? ReferenceReading(lines) : Expected{};
    if (referenceRead)
        if (std::string fault = CheckAgainstReference(parsed, expected); !fault.empty())
            return fault;
    if (!parsed.ok)
        return CheckRefusal(parsed, lines.size());

    // All three checks run before any result is looked at. The program-line check needs the
    // reference's frames and is skipped without them.
    for (std::string fault : {CheckLimits(parsed.sequence), CheckWrittenBack(parsed.sequence),
                              referenceRead ? CheckProgramLines(parsed.sequence, expected) : std::string()})
        if (!fault.empty())
            return fault;
    return {};
}
