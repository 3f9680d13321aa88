/*
 * Reads a board program into frames by going through its lines in order, as the board would. Each
 * line is tried as an assignment through ReadProgramLine, then as a pause through ReadPause, and
 * is otherwise counted as passed over. Assignments write into the array shown and the open block;
 * each pause copies shown into a new frame of its duration and closes the block. The export line
 * is taken apart once by ExportLinePause and matched against every line.
 */
#include "BoardProgram.h"

#include "DecimalUpTo.h"
#include "GroupedNumber.h"
#include "LineReader.h"
#include "ProgramLine.h"
#include "SplitLines.h"

#include <optional>
#include <utility>

namespace {

std::string_view Indentation(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && LineReader::IsBlank(line[at]))
        ++at;
    return line.substr(0, at);
}

// `line` points into `text`, as SplitLines gives it.
LineEnd LineEndAfter(std::string_view text, std::string_view line)
{
    // Offset just past the line, from the pointer difference; this holds only while line is a view
    // into text.
    const std::size_t end = static_cast<std::size_t>(line.data() - text.data()) + line.size();
    if (end >= text.size())
        return LineEnd::None;
    if (text[end] == '\n')
        return LineEnd::Lf;
    // Anything but LF here is taken as CR: followed by LF it gives CrLf, else Cr.
    return end + 1 < text.size() && text[end + 1] == '\n' ? LineEnd::CrLf : LineEnd::Cr;
}

// What may end a pause line: nothing, or a comment of BASIC, C or Python.
bool AtCommentOrEnd(LineReader& reader, bool afterBlank)
{
    // REM counts only after a blank, so Waitms 5rem is not a pause.
    return reader.AtEnd() || reader.Take('\'') || reader.Take('#') || reader.Take(std::string_view("//")) ||
           (afterBlank && reader.TakeCaselessWord("rem"));
}

bool AtEndOfPause(LineReader& reader)
{
    const bool blank = reader.SkipBlanks();
    return AtCommentOrEnd(reader, blank);
}

// Milliseconds of `digits` (at least one) counted in units of `unitMs`,
// held to the frame's limits however many digits there are.
int DurationOf(std::string_view digits, int unitMs)
{
    // The bound keeps units times unitMs from passing FrameMaxDurationMs, so the product cannot
    // overflow; no value gives the maximum.
    const std::optional<unsigned> units = DecimalUpTo(digits, static_cast<unsigned>(FrameMaxDurationMs / unitMs));
    return units ? ClampedDurationMs(static_cast<int>(*units) * unitMs) : FrameMaxDurationMs;
}

std::string_view WithoutLeadingZeros(std::string_view digits)
{
    // One digit is always kept, so 000 gives 0, and 0500 and 500 compare equal.
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    return digits;
}

// The export line taken apart once, then matched against every line.
class ExportLinePause {
public:
    explicit ExportLinePause(std::string_view exportLine)
    {
        // Trailing blanks of a line are met by AtEndOfPause, leading ones by ReadPause's
        // SkipBlanks, so the ends here are dropped.
        while (!exportLine.empty() && LineReader::IsBlank(exportLine.front()))
            exportLine.remove_prefix(1);
        while (!exportLine.empty() && LineReader::IsBlank(exportLine.back()))
            exportLine.remove_suffix(1);
        // Waitms {ms} gives Text Waitms, Blanks, Duration; a run of blanks or tabs becomes one
        // Blanks piece.
        for (std::size_t at = 0; at < exportLine.size();) {
            const std::string_view rest = exportLine.substr(at);
            if (rest.starts_with("{ms}")) {
                pieces_.push_back({Kind::Duration, {}});
                hasDuration_ = true;
                at += 4;
            } else if (rest.starts_with("{n}")) {
                pieces_.push_back({Kind::Number, {}});
                at += 3;
            } else if (LineReader::IsBlank(rest.front())) {
                pieces_.push_back({Kind::Blanks, {}});
                while (at < exportLine.size() && LineReader::IsBlank(exportLine[at]))
                    ++at;
            } else {
                if (pieces_.empty() || pieces_.back().kind != Kind::Text)
                    pieces_.push_back({Kind::Text, {}});
                pieces_.back().text += rest.front();
                ++at;
            }
        }
    }

    // The duration the line gives, when it is the export line.
    std::optional<int> DurationIn(LineReader reader) const
    {
        // Without {ms} the line gives no duration, so it is no pause form.
        if (!hasDuration_)
            return std::nullopt;
        // The reader is a copy, so a failed match leaves ReadPause's reader where it was for the
        // next form.
        std::optional<std::string_view> duration;
        for (const Piece& piece : pieces_) {
            switch (piece.kind) {
            case Kind::Text:
                if (!reader.Take(std::string_view(piece.text)))
                    return std::nullopt;
                break;
            case Kind::Blanks:
                // Needs at least one blank or tab in the line, however many the export line had.
                if (!reader.SkipBlanks())
                    return std::nullopt;
                break;
            case Kind::Number:
                if (reader.Digits().empty())
                    return std::nullopt;
                break;
            case Kind::Duration: {
                const std::string_view digits = reader.Digits();
                // Every {ms} after the first must give the same value: with {ms} {ms}, 500 0500
                // matches, 500 501 does not.
                if (digits.empty() || (duration && WithoutLeadingZeros(digits) != WithoutLeadingZeros(*duration)))
                    return std::nullopt;
                duration = digits;
                break;
            }
            }
        }
        if (!AtEndOfPause(reader))
            return std::nullopt;
        return DurationOf(*duration, 1);
    }

private:
    enum class Kind { Text, Blanks, Number, Duration };
    struct Piece {
        Kind kind;
        std::string text;
    };
    std::vector<Piece> pieces_;
    bool hasDuration_ = false;
};

// Waitms N, Wait N, Delay N: a keyword, blanks, digits.
std::optional<int> BasicPause(LineReader reader, std::string_view keyword, int unitMs)
{
    // A blank is required after the keyword, so Wait does not match Waitms 5, and Delay does not
    // match delay(5), which falls to CallPause.
    if (!reader.TakeCaseless(keyword) || !reader.SkipBlanks())
        return std::nullopt;
    const std::string_view digits = reader.Digits();
    if (digits.empty() || !AtEndOfPause(reader))
        return std::nullopt;
    return DurationOf(digits, unitMs);
}

// delay(N); and sleep_ms(N): the name as C writes it, the milliseconds in
// brackets, a semicolon or none.
std::optional<int> CallPause(LineReader reader, std::string_view name)
{
    if (!reader.Take(name))
        return std::nullopt;
    reader.SkipBlanks();
    if (!reader.Take('('))
        return std::nullopt;
    reader.SkipBlanks();
    const std::string_view digits = reader.Digits();
    reader.SkipBlanks();
    if (digits.empty() || !reader.Take(')'))
        return std::nullopt;
    reader.SkipBlanks();
    // The semicolon is optional, so delay(5) and delay(5); both read.
    reader.Take(';');
    if (!AtEndOfPause(reader))
        return std::nullopt;
    return DurationOf(digits, 1);
}

std::optional<ProgramPause> ReadPause(std::string_view line, const ExportLinePause& exportLine)
{
    LineReader reader(line);
    reader.SkipBlanks();
    ProgramPause pause;
    pause.indentation = std::string(Indentation(line));
    const auto found = [&pause](PauseForm form, std::optional<int> durationMs) {
        if (!durationMs)
            return false;
        pause.form = form;
        pause.durationMs = *durationMs;
        return true;
    };
    // A copy past utime. or time., so only sleep_ms accepts a module prefix.
    LineReader moduleCall = reader;
    const bool inModule = moduleCall.Take(std::string_view("utime.")) || moduleCall.Take(std::string_view("time."));
    // The export line is tried first, so with Waitms {ms} the line Waitms 500 is read as
    // PauseForm::ExportLine, not Waitms.
    if (found(PauseForm::ExportLine, exportLine.DurationIn(reader)) ||
        found(PauseForm::Waitms, BasicPause(reader, "waitms", 1)) ||
        found(PauseForm::Wait, BasicPause(reader, "wait", 1000)) ||
        found(PauseForm::Delay, BasicPause(reader, "delay", 1)) ||
        found(PauseForm::DelayCall, CallPause(reader, "delay")) ||
        found(PauseForm::SleepMs, CallPause(inModule ? moduleCall : reader, "sleep_ms")))
        return pause;
    return std::nullopt;
}

BoardProgram Refused(int lineNumber, std::string_view line, std::string_view reason)
{
    BoardProgram refused;
    refused.failedLine = lineNumber;
    refused.failedText = std::string(line);
    refused.message = LineFaultMessage(lineNumber, line, reason);
    return refused;
}

} // namespace

BoardProgram ReadBoardProgram(std::string_view text, std::string_view exportLine)
{
    const ExportLinePause exportLinePause(exportLine);
    const std::vector<std::string_view> lines = SplitLines(text);
    BoardProgram program;
    // The first line's end stands for the whole text; a text of one unended line keeps None.
    if (!lines.empty())
        program.lineEnd = LineEndAfter(text, lines.front());

    LedPattern shown{};  // the board's array as it stands
    ProgramBlock block;
    std::size_t assignments = 0;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        const int lineNumber = static_cast<int>(index + 1);
        const ProgramLine assignment = ReadProgramLine(line);
        if (assignment.isProgramLine) {
            if (!assignment.fault.empty())
                return Refused(lineNumber, line, assignment.fault);
            // The first assignment after a pause opens the block and fixes its indentation.
            if (block.assignments.empty()) {
                // A block of a written sequence assigns every column once.
                block.assignments.reserve(ColumnCount);
                block.indentation = std::string(Indentation(line));
            }
            block.assignments.push_back({lineNumber, assignment.column, assignment.word});
            block.lineEnd = LineEndAfter(text, line);
            // shown carries over pauses: a column not assigned again keeps its word in later
            // frames.
            SetColumnWord(shown, assignment.column, assignment.word);
            ++assignments;
            continue;
        }
        std::optional<ProgramPause> pause = ReadPause(line, exportLinePause);
        if (!pause) {
            ++program.linesPassedOver;
            continue;
        }
        // Refused when this pause would end frame SequenceMaxFrames + 1, the number the message
        // names.
        if (program.frames.size() == SequenceMaxFrames)
            return Refused(lineNumber, line,
                           "Diese Pause beendet Bild " + GroupedNumber(SequenceMaxFrames + 1) + ". " + RefusalText(SequenceRefusal::TooManyFrames));
        pause->line = lineNumber;
        pause->lineEnd = LineEndAfter(text, line);
        program.frames.push_back({shown, pause->durationMs});
        program.pauses.push_back(std::move(*pause));
        program.blocks.push_back(std::move(block));
        // Reset after the move, so the next block starts empty even where two pauses follow one
        // another.
        block = {};
    }
    // Refused with failedLine 0, as no single line is at fault.
    if (assignments == 0) {
        BoardProgram refused;
        refused.message = "Der Text enthält keine Programmzeile wie „Leds(1) = 0“.";
        return refused;
    }
    if (program.pauses.empty()) {
        // No pause: all assignments make one frame of the default duration, with no pause entry.
        program.frames.push_back({shown, FrameDefaultDurationMs});
        program.blocks.push_back(std::move(block));
    } else if (!block.assignments.empty()) {
        // The board shows them only once it has looped, together with the first block.
        program.linesPassedOver += block.assignments.size();
        program.blocks.push_back(std::move(block));
    }
    program.ok = true;
    return program;
}
