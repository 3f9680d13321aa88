/*
 * Rewrites a board program to show given frames: UpdateProgram reads its blocks and pauses with
 * ReadBoardProgram and picks one of two writers. OneForOne changes values inside the existing
 * lines; InPlaceOfSpan writes fresh blocks and pauses over the span from the first block to the
 * last pause. ProgramText serves the original lines and their ends so all other bytes are copied
 * unchanged, and the result is read back before it is given.
 */
#include "ProgramUpdate.h"

#include "BoardProgram.h"
#include "Encoding.h"
#include "LineReader.h"
#include "NumberText.h"
#include "ProgramLine.h"
#include "SplitLines.h"
#include "GroupedNumber.h"

#include <optional>

namespace {

constexpr int SecondMs = 1000;

// Leading blanks and tabs, reused so that rewritten lines keep the original line's indentation.
std::string_view Indentation(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && LineReader::IsBlank(line[at]))
        ++at;
    return line.substr(0, at);
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && LineReader::IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && LineReader::IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string_view LineEndText(LineEnd end)
{
    switch (end) {
    case LineEnd::Lf:
        return "\n";
    case LineEnd::Cr:
        return "\r";
    case LineEnd::CrLf:
    case LineEnd::None:
        break;
    }
    return "\r\n";
}

// A line that the frames may take away with the span: nothing but blanks,
// or a comment of BASIC, C or Python.
bool IsBlankOrComment(std::string_view line)
{
    LineReader reader(line);
    reader.SkipBlanks();
    return reader.AtEnd() || reader.Take('\'') || reader.Take('#') || reader.Take(std::string_view("//")) ||
           reader.TakeCaselessWord("rem");
}

// The first run of digits in `line` replaced by `value`.
std::string WithFirstNumber(std::string_view line, std::size_t from, long long value)
{
    // Digits before `from` stay as they are, and leading zeros go: with 150, "Waitms 0200 ' x"
    // becomes "Waitms 150 ' x". Without digits, start and end reach the line's end and the value
    // is appended there.
    std::size_t start = from;
    while (start < line.size() && !LineReader::IsDigit(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && LineReader::IsDigit(line[end]))
        ++end;
    std::string written(line.substr(0, start));
    written += std::to_string(value);
    written += line.substr(end);
    return written;
}

// A sound assignment line with its value, after the equals sign, replaced.
std::string WithWord(std::string_view line, ColumnWord word)
{
    // Searching from after the first "=" passes over the column in "Leds(3)", so "Leds(3) = 7 ' a"
    // becomes "Leds(3) = 1023 ' a".
    return WithFirstNumber(line, line.find('=') + 1, word);
}

// The pause line `line`, of `form`, for frame `number` (from 1), or nothing
// when its unit cannot say the duration.
std::optional<std::string> PauseLine(std::string_view line, PauseForm form, int durationMs, int number,
                                     std::string_view exportLine)
{
    // An export-line pause is written afresh from the trimmed export line behind the old
    // indentation; "Wait 1" with 3000 ms becomes "Wait 3" but 1500 ms gives nothing; "delay(200);"
    // with 350 ms becomes "delay(350);".
    switch (form) {
    case PauseForm::ExportLine:
        return std::string(Indentation(line)) + ExportLineAfter(Trimmed(exportLine), number, durationMs);
    case PauseForm::Wait:
        if (durationMs % SecondMs != 0)
            return std::nullopt;
        return WithFirstNumber(line, 0, durationMs / SecondMs);
    case PauseForm::Waitms:
    case PauseForm::Delay:
    case PauseForm::DelayCall:
    case PauseForm::SleepMs:
        break;
    }
    return WithFirstNumber(line, 0, durationMs);
}

bool AssignsEveryColumnOnce(const ProgramBlock& block)
{
    if (block.assignments.size() != ColumnCount)
        return false;
    // Bit c marks column c. The target (1 << 13) − 2 = 8190 has exactly bits 1 to 12, so with
    // twelve assignments it matches only when they name each column once.
    unsigned seen = 0;
    for (const ProgramAssignment& assignment : block.assignments)
        seen |= 1u << assignment.column;
    return seen == ((1u << (ColumnCount + 1)) - 2);
}

ProgramUpdate Refused(int line, std::string message)
{
    ProgramUpdate refused;
    refused.failedLine = line;
    refused.message = std::move(message);
    return refused;
}

std::string SecondsRefusal(int lineNumber, std::string_view line, std::size_t frame, int durationMs)
{
    return LineFaultMessage(lineNumber, line,
                            "Bild " + GroupedNumber(frame + 1) + " dauert " + GroupedNumber(durationMs) +
                                " ms, diese Pause zählt aber in ganzen Sekunden. Bitte die Dauer auf ganze "
                                "Sekunden setzen oder die Pause in Millisekunden schreiben (etwa „Waitms“).");
}

// The program taken apart into its lines, each with the bytes of its end.
class ProgramText {
public:
    // Holds views only: `text` must outlive this object, and each line view points into it, which
    // StartOf relies on.
    explicit ProgramText(std::string_view text) : text_(text), lines_(SplitLines(text)) {}

    std::size_t Count() const { return lines_.size(); }
    // Line `number`, from 1, without its end.
    std::string_view Line(int number) const { return lines_[static_cast<std::size_t>(number - 1)]; }
    // From the start of line `first` to the start of line `last` + 1.
    std::string_view Lines(int first, int last) const
    {
        const std::size_t start = StartOf(static_cast<std::size_t>(first - 1));
        return text_.substr(start, StartOf(static_cast<std::size_t>(last)) - start);
    }
    // What Lines adds beyond the content: CR, LF or CR LF, or nothing for a last line without an
    // end.
    std::string_view EndOf(int number) const { return Lines(number, number).substr(Line(number).size()); }

private:
    std::size_t StartOf(std::size_t index) const
    {
        // An index past the last line maps to the text's end, so a range may run to the end, and
        // Lines(n, n − 1) is empty.
        return index < lines_.size() ? static_cast<std::size_t>(lines_[index].data() - text_.data()) : text_.size();
    }

    std::string_view text_;
    std::vector<std::string_view> lines_;
};

// Frame i overwrites block i and pause i in place; UpdateProgram calls this only when the frame
// count equals the number of blocks it checked.
ProgramUpdate OneForOne(const ProgramText& text, const BoardProgram& read, const std::vector<SequenceFrame>& frames,
                        std::string_view exportLine)
{
    // The new text of each line that changes; the others are copied.
    std::vector<std::optional<std::string>> changed(text.Count());
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const ColumnWords words = ColumnWordsOf(frames[index].pattern);
        for (const ProgramAssignment& assignment : read.blocks[index].assignments)
            changed[static_cast<std::size_t>(assignment.line - 1)] =
                WithWord(text.Line(assignment.line), words[static_cast<std::size_t>(assignment.column - 1)]);
        // A program without pauses has nowhere to put its one frame's duration; its block is still
        // rewritten.
        if (index >= read.pauses.size())
            continue;
        const ProgramPause& pause = read.pauses[index];
        std::optional<std::string> written = PauseLine(text.Line(pause.line), pause.form, frames[index].durationMs,
                                                       static_cast<int>(index + 1), exportLine);
        // One pause that cannot hold its duration refuses the whole update; nothing partial is
        // given.
        if (!written)
            return Refused(pause.line,
                           SecondsRefusal(pause.line, text.Line(pause.line), index, frames[index].durationMs));
        changed[static_cast<std::size_t>(pause.line - 1)] = std::move(written);
    }
    ProgramUpdate update;
    for (std::size_t index = 0; index < changed.size(); ++index) {
        const int number = static_cast<int>(index + 1);
        if (changed[index])
            update.text.append(*changed[index]).append(text.EndOf(number));
        else
            update.text.append(text.Lines(number, number));
    }
    update.ok = true;
    update.oneForOne = true;
    return update;
}

ProgramUpdate InPlaceOfSpan(const ProgramText& text, const BoardProgram& read,
                            const std::vector<SequenceFrame>& frames, std::string_view exportLine)
{
    const bool paused = !read.pauses.empty();
    // Without a pause the program shows one frame, so a longer sequence cannot fit; a single frame
    // can.
    if (!paused && frames.size() > 1)
        return Refused(0, "Im Programm steht keine Pause nach seinen Programmzeilen (etwa „Waitms 200“): Es zeigt "
                          "nur ein Bild, die Bildfolge hat aber " +
                              GroupedNumber(frames.size()) + " Bilder.");
    const ProgramBlock& firstBlock = read.blocks.front();
    // The span opens at the first block's first assignment, or at the first pause if that block is
    // empty; it closes at the last pause, or without pauses at the first block's last assignment.
    const int first = firstBlock.assignments.empty() ? read.pauses.front().line : firstBlock.assignments.front().line;
    const int last = paused ? read.pauses.back().line : firstBlock.assignments.back().line;

    // Every line of the span is one of the frames' own, or may go with them.
    std::vector<bool> framesLine(text.Count(), false);
    // With pauses, only blocks followed by a pause are marked, since later ones lie beyond the
    // last pause; without pauses every block is marked.
    for (std::size_t index = 0; index < read.blocks.size() && (index < read.pauses.size() || !paused); ++index)
        for (const ProgramAssignment& assignment : read.blocks[index].assignments)
            framesLine[static_cast<std::size_t>(assignment.line - 1)] = true;
    for (const ProgramPause& pause : read.pauses)
        framesLine[static_cast<std::size_t>(pause.line - 1)] = true;
    for (int number = first; number <= last; ++number) {
        // Blank and comment lines in the span are dropped with it, since the rewrite writes only
        // assignments and pauses.
        if (framesLine[static_cast<std::size_t>(number - 1)] || IsBlankOrComment(text.Line(number)))
            continue;
        return Refused(
            number,
            LineFaultMessage(number, text.Line(number),
                             "Hier steht anderer Code zwischen den Blöcken. Da die Bilder nicht Block für Block "
                             "an die Stelle der Blöcke des Programms treten können, ersetzen sie alles von Zeile " +
                                 GroupedNumber(first) + " bis Zeile " + GroupedNumber(last) +
                                 "; dort dürfen nur Programmzeilen, Pausen, Leerzeilen und Kommentare stehen."));
    }

    // The style of the program's first assignment line.
    const ProgramAssignment* model = nullptr;
    // The first block may be empty, so the model is the first assignment of any block.
    for (const ProgramBlock& block : read.blocks)
        if (!block.assignments.empty()) {
            model = &block.assignments.front();
            break;
        }
    const std::string_view modelLine = text.Line(model->line);
    const std::string_view indentation = Indentation(modelLine);
    // The four letters of "Leds" as the line spells them, so "LEDS" stays "LEDS"; they follow the
    // indentation because a program line starts with them after blanks.
    const std::string_view leds = modelLine.substr(indentation.size(), 4);
    const std::string_view lineEnd = LineEndText(read.lineEnd);

    ProgramUpdate update;
    update.text.reserve(text.Lines(1, static_cast<int>(text.Count())).size() + frames.size() * 240);
    // Lines before the span are copied with their ends; for first = 1 this is empty.
    update.text.append(text.Lines(1, first - 1));
    for (std::size_t index = 0; index < frames.size(); ++index) {
        const ColumnWords words = ColumnWordsOf(frames[index].pattern);
        for (int column = 1; column <= ColumnCount; ++column) {
            if (column > 1)
                update.text.append(lineEnd);
            update.text.append(indentation).append(leds).append("(").append(std::to_string(column)).append(") =");
            update.text.append(NumberText(words[static_cast<std::size_t>(column - 1)]));
        }
        if (paused) {
            // Every frame's pause is written from the first pause line, so the forms of later
            // pause lines are not kept.
            const ProgramPause& pause = read.pauses.front();
            const std::optional<std::string> written = PauseLine(
                text.Line(pause.line), pause.form, frames[index].durationMs, static_cast<int>(index + 1), exportLine);
            if (!written)
                return Refused(pause.line,
                               SecondsRefusal(pause.line, text.Line(pause.line), index, frames[index].durationMs));
            update.text.append(lineEnd).append(*written);
        }
        // Between frames the program's line end; after the last frame the end that line `last`
        // had, so the text after the span continues as before.
        update.text.append(index + 1 < frames.size() ? lineEnd : text.EndOf(last));
    }
    // Everything after the span, byte for byte; empty when the span reached the last line.
    update.text.append(text.Lines(last + 1, static_cast<int>(text.Count())));
    update.ok = true;
    return update;
}

} // namespace

ProgramUpdate UpdateProgram(std::string_view program, const std::vector<SequenceFrame>& frames,
                            std::string_view exportLine)
{
    const BoardProgram read = ReadBoardProgram(program, exportLine);
    if (!read.ok) {
        if (read.failedLine == 0)
            return Refused(0, "Im Programm steht kein Block von Programmzeilen wie „Leds(1) = 0“, an dessen Stelle "
                              "die Bilder treten könnten.");
        return Refused(read.failedLine, read.message);
    }
    if (frames.empty())
        return Refused(0, "Die Bildfolge hat kein Bild.");
    const ProgramText text(program);

    // One for one: a block for each frame, each standing on its own.
    const std::size_t shown = read.pauses.empty() ? 1 : read.pauses.size();
    bool oneForOne = frames.size() == shown;
    for (std::size_t index = 0; oneForOne && index < shown; ++index)
        oneForOne = AssignsEveryColumnOnce(read.blocks[index]);
    // OneForOne needs as many frames as the program shows and each of those blocks assigning all
    // twelve columns once; otherwise the span is replaced.
    ProgramUpdate update =
        oneForOne ? OneForOne(text, read, frames, exportLine) : InPlaceOfSpan(text, read, frames, exportLine);
    // Never a program that would show the board other frames than these.
    if (update.ok) {
        // Without a pause the program says no duration.
        const BoardProgram written = ReadBoardProgram(update.text, exportLine);
        // Without a pause only the single frame's pattern can be checked; with pauses the
        // read-back frames must equal the given ones.
        const bool shows = written.ok && (read.pauses.empty() ? written.frames.size() == 1 &&
                                                                    written.frames.front().pattern == frames.front().pattern
                                                              : written.frames == frames);
        if (!shows)
            return Refused(0, "Das geschriebene Programm zeigte nicht genau die Bilder der Folge; darum bleibt es, "
                              "wie es war.");
    }
    return update;
}
