/*
 * Checks one fuzz input against ReadBoardProgram. The bytes are split into an export line and a
 * program text, which are read once. A refusal is then checked against the line it names. A
 * program that is taken goes through checks of its frames, of its layout against the text, of its
 * pauses against a reference reading, of its frames read back from freshly written lines, and of
 * an update with other frames. Each check returns an empty string or the first broken rule, and
 * the first non-empty one is reported.
 */
#include "BoardProgramCheck.h"

#include "BoardProgram.h"
#include "ParseProgramLines.h"
#include "ProgramLine.h"
#include "ProgramUpdate.h"
#include "LineValueCheck.h"
#include "ReferenceLines.h"
#include "ReferencePause.h"
#include "Sequence.h"
#include "SplitLines.h"

#include <vector>

namespace {

// The end of each line in turn, found another way than the reader finds them.
std::vector<LineEnd> LineEndsOf(std::string_view text)
{
    std::vector<LineEnd> ends;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A CRLF counts as one end, and its LF is skipped: "a\r\nb\rc\n" gives CrLf, Cr, Lf.
        if (text.substr(at, 2) == "\r\n") {
            ends.push_back(LineEnd::CrLf);
            ++at;
        } else if (text[at] == '\r') {
            ends.push_back(LineEnd::Cr);
        } else if (text[at] == '\n') {
            ends.push_back(LineEnd::Lf);
        }
    }
    return ends;
}

// Line numbers start at 1; a line past the last end, such as a final line without one, has
// LineEnd::None.
LineEnd EndOfLine(const std::vector<LineEnd>& ends, int line)
{
    return static_cast<std::size_t>(line) <= ends.size() ? ends[static_cast<std::size_t>(line - 1)] : LineEnd::None;
}

bool IsIndentationOf(const std::string& indentation, const std::string& line)
{
    // True when the indentation holds only blanks and tabs and is the line's whole leading run of
    // them: for "\t x", "\t " qualifies but "\t" does not.
    if (!line.starts_with(indentation) || indentation.find_first_not_of(" \t") != std::string::npos)
        return false;
    return line.size() == indentation.size() || (line[indentation.size()] != ' ' && line[indentation.size()] != '\t');
}

// A refusal must carry nothing read and a message of at most 1000 bytes. With failedLine 0 it must
// match what ParseProgramLines says of the same text. Otherwise the named line must exist and be
// quoted exactly, and it must be either a faulty assignment with its own fault message or a pause
// beyond the frames' limit.
std::string CheckRefusal(const BoardProgram& program, std::string_view text, const std::vector<std::string>& lines)
{
    if (!program.frames.empty() || !program.blocks.empty() || !program.pauses.empty())
        return "a refused program carries frames, blocks or pauses";
    if (program.message.empty())
        return "a refusal without a message";
    if (program.message.size() > 1000)
        return "a refusal's message of " + std::to_string(program.message.size()) + " bytes";
    if (program.failedLine == 0) {
        const ParsedProgramLines pasted = ParseProgramLines(text);
        if (pasted.ok || pasted.failedLine != 0 || program.message != pasted.message || !program.failedText.empty())
            return "a program refused at no line has an assignment, or says so otherwise than pasted lines do";
        return {};
    }
    if (program.failedLine < 0 || program.failedLine > static_cast<int>(lines.size()))
        return "the refused line " + std::to_string(program.failedLine) + " is not among the " +
               std::to_string(lines.size()) + " lines";
    const std::string& line = lines[static_cast<std::size_t>(program.failedLine - 1)];
    if (program.failedText != line)
        return "the refusal gives another text than its line's";
    const ProgramLine assignment = ReadProgramLine(line);
    // An assignment line is refused only for its own fault; any other line can be refused only as
    // the pause that would end frame 10 001.
    if (assignment.isProgramLine) {
        if (assignment.fault.empty())
            return "a sound assignment is refused";
        if (program.message != LineFaultMessage(program.failedLine, line, assignment.fault))
            return "an assignment is refused with another message than its line's";
        return {};
    }
    if (program.message != LineFaultMessage(program.failedLine, line,
                                             "Diese Pause beendet Bild 10.001. " +
                                                 RefusalText(SequenceRefusal::TooManyFrames)))
        return "a line that is no assignment is refused for another reason than the frames' limit";
    return {};
}

// A taken program holds 1 to SequenceMaxFrames frames, each lasting within the frame limits, and
// its failure fields stay empty.
std::string CheckFrames(const BoardProgram& program)
{
    if (program.frames.empty() || program.frames.size() > SequenceMaxFrames)
        return std::to_string(program.frames.size()) + " frames";
    for (const SequenceFrame& frame : program.frames)
        if (frame.durationMs < FrameMinDurationMs || frame.durationMs > FrameMaxDurationMs)
            return "a frame of " + std::to_string(frame.durationMs) + " ms";
    if (!program.failedText.empty() || !program.message.empty() || program.failedLine != 0)
        return "a program that is taken carries a failure";
    return {};
}

// Replays the blocks onto a blank pattern and checks each assignment and pause against the line it
// names. Line numbers must rise strictly across blocks and pauses, and after each block the
// pattern must equal its frame's.
std::string CheckLayout(const BoardProgram& program, std::string_view text, const std::vector<std::string>& lines)
{
    const std::size_t frames = program.frames.size();
    // Without pauses there is exactly one frame, of the default duration; with pauses there is one
    // pause per frame.
    if (program.pauses.empty() ? frames != 1 || program.frames[0].durationMs != FrameDefaultDurationMs
                               : program.pauses.size() != frames)
        return "the pauses do not match the frames";
    // One block more than the frames is allowed only with pauses, and only when it holds
    // assignments: ones after the last pause that end no frame.
    const bool trailing = program.blocks.size() == frames + 1;
    if (program.blocks.size() != frames &&
        !(trailing && !program.pauses.empty() && !program.blocks.back().assignments.empty()))
        return "the blocks do not match the frames";

    const std::vector<LineEnd> ends = LineEndsOf(text);
    // The program's line end is the text's first one, or None when the text has no line end.
    if (program.lineEnd != (ends.empty() ? LineEnd::None : ends.front()))
        return "the text's line end is not its first";
    LedPattern shown{};
    int lastLine = 0;
    std::size_t standing = 0;  // lines in frames: assignments before a pause, and the pauses
    for (std::size_t index = 0; index < program.blocks.size(); ++index) {
        const ProgramBlock& block = program.blocks[index];
        for (const ProgramAssignment& assignment : block.assignments) {
            if (assignment.line <= lastLine || assignment.line > static_cast<int>(lines.size()))
                return "an assignment at line " + std::to_string(assignment.line) + " out of order";
            lastLine = assignment.line;
            const ProgramLine read = ReadProgramLine(lines[static_cast<std::size_t>(assignment.line - 1)]);
            if (!read.fault.empty() || read.column != assignment.column || read.word != assignment.word)
                return "line " + std::to_string(assignment.line) + " is not the assignment said";
            SetColumnWord(shown, assignment.column, assignment.word);
        }
        if (!block.assignments.empty()) {
            const std::string& first = lines[static_cast<std::size_t>(block.assignments.front().line - 1)];
            if (!IsIndentationOf(block.indentation, first))
                return "a block's indentation is not its first line's";
            if (block.lineEnd != EndOfLine(ends, block.assignments.back().line))
                return "a block's line end is not its last line's";
        } else if (!block.indentation.empty() || block.lineEnd != LineEnd::None) {
            return "an empty block has an indentation or a line end";
        }
        // The trailing block has no frame and no pause, so the loop ends once its lines are
        // checked.
        if (index == frames)
            break;
        if (shown != program.frames[index].pattern)
            return "the blocks up to frame " + std::to_string(index + 1) + " do not give its pattern";
        standing += block.assignments.size();
        if (program.pauses.empty())
            continue;
        const ProgramPause& pause = program.pauses[index];
        if (pause.line <= lastLine || pause.line > static_cast<int>(lines.size()))
            return "a pause at line " + std::to_string(pause.line) + " out of order";
        lastLine = pause.line;
        const std::string& line = lines[static_cast<std::size_t>(pause.line - 1)];
        if (ReadProgramLine(line).isProgramLine)
            return "line " + std::to_string(pause.line) + " is an assignment, not a pause";
        if (pause.durationMs != program.frames[index].durationMs)
            return "a pause of another duration than its frame's";
        if (!IsIndentationOf(pause.indentation, line) || pause.lineEnd != EndOfLine(ends, pause.line))
            return "a pause's indentation or line end is not its line's";
        ++standing;
    }
    // Trailing assignments are not counted as standing: 10 lines with 4 assignments in frames, 2
    // pauses and 1 trailing assignment must report 4 passed over, the trailing one among them.
    if (program.linesPassedOver != lines.size() - standing)
        return std::to_string(program.linesPassedOver) + " lines passed over of " + std::to_string(lines.size()) +
               ", " + std::to_string(standing) + " in frames";
    return {};
}

// Every line that is no assignment is a pause exactly when the second reading
// says so, of the same form and duration.
std::string CheckPauses(const BoardProgram& program, const std::vector<std::string>& lines,
                        const std::string& exportLine)
{
    // Beyond the reference reader's length, no comparison is made.
    if (exportLine.size() > ReferenceMaxLength)
        return {};
    const ReferencePauses reference(exportLine);
    // Indexed by line number, so slot 0 stays unused.
    std::vector<const ProgramPause*> pauseAt(lines.size() + 1, nullptr);
    for (const ProgramPause& pause : program.pauses)
        pauseAt[static_cast<std::size_t>(pause.line)] = &pause;
    for (std::size_t number = 1; number <= lines.size(); ++number) {
        const std::string& line = lines[number - 1];
        // Assignments, and lines too long for the reference, are left out.
        if (line.size() > ReferenceMaxLength || ReadProgramLine(line).isProgramLine)
            continue;
        const std::optional<ReferencePauseReading> expected = reference.Read(line);
        const ProgramPause* pause = pauseAt[number];
        // When the program has pauses, every other line must be a pause exactly when the reference
        // reads one; a program without pauses must have no line the reference reads as a pause.
        if (expected.has_value() != (pause != nullptr) && !program.pauses.empty())
            return "line " + std::to_string(number) + (pause ? " is read as a pause, the reference reads none"
                                                             : " is no pause, the reference reads one");
        if (program.pauses.empty() && expected)
            return "line " + std::to_string(number) + " is a pause for the reference, but the program has none";
        if (pause && (pause->form != expected->form || pause->durationMs != expected->durationMs))
            return "the pause at line " + std::to_string(number) +
                   " is of another form or duration than the reference reads";
    }
    return {};
}

std::string CheckReadBack(const BoardProgram& program)
{
    // Writes the frames with a Waitms pause after each one and reads them back twice, with that
    // export line and with none; both readings must give the same frames and pass over no line.
    Sequence sequence;
    sequence.frames = program.frames;
    sequence.exportLine = "Waitms {ms}";
    const std::string written = SequenceProgramLines(sequence);
    for (std::string_view exportLine : {std::string_view(sequence.exportLine), std::string_view()}) {
        const BoardProgram reread = ReadBoardProgram(written, exportLine);
        if (!reread.ok)
            return "the frames written as program lines are refused: " + reread.message;
        if (reread.frames != program.frames)
            return "the frames written as program lines read back to other frames";
        if (reread.linesPassedOver != 0)
            return "the frames written as program lines have lines passed over";
    }
    return {};
}

// Other frames written into the program in place of its own, reversed and
// with one more: what is written reads back as those frames, and the lines
// before the first block and after the last pause stay as they were.
std::string CheckUpdate(const BoardProgram& program, std::string_view text, std::string_view exportLine)
{
    const std::vector<std::string_view> lines = SplitLines(text);
    const ProgramBlock& firstBlock = program.blocks.front();
    const bool paused = !program.pauses.empty();
    // The kept region runs from the first block's first assignment (or the first pause, when that
    // block is empty) to the last pause (or, without pauses, the first block's last assignment).
    const int first = firstBlock.assignments.empty() ? program.pauses.front().line : firstBlock.assignments.front().line;
    const int last = paused ? program.pauses.back().line : firstBlock.assignments.back().line;
    // Gives the byte offset of a line's start in the text; a line past the end maps to the text's
    // end, so the part after the last line is empty.
    const auto startOf = [&](int line) {
        return line > static_cast<int>(lines.size()) ? text.size()
                                                     : static_cast<std::size_t>(lines[line - 1].data() - text.data());
    };
    const std::string_view before = text.substr(0, startOf(first));
    const std::string_view after = text.substr(startOf(last + 1));

    // A default frame is added unless the frames are already at the limit, so the update is also
    // tried with one frame more.
    std::vector<SequenceFrame> more = program.frames;
    if (more.size() < SequenceMaxFrames)
        more.push_back(SequenceFrame{});
    for (const std::vector<SequenceFrame>& frames :
         {std::vector<SequenceFrame>(program.frames.rbegin(), program.frames.rend()), more}) {
        const ProgramUpdate update = UpdateProgram(text, frames, exportLine);
        if (!update.ok) {
            if (update.message.empty() || !update.text.empty())
                return "a program refused for the frames says nothing or still gives a text";
            continue;
        }
        const BoardProgram reread = ReadBoardProgram(update.text, exportLine);
        if (!reread.ok)
            return "the program written with other frames is refused: " + reread.message;
        // Without pauses the program holds one frame, so only the first frame's pattern can be
        // written and read back.
        const bool shows = paused ? reread.frames == frames
                                  : reread.frames.size() == 1 && reread.frames.front().pattern == frames.front().pattern;
        if (!shows)
            return "the program written with other frames shows others";
        if (!update.text.starts_with(before) || !update.text.ends_with(after))
            return "the program written with other frames lost a line before its first block or after its last pause";
    }
    return {};
}

} // namespace

std::string CheckBoardProgramBytes(std::string_view bytes)
{
    std::string_view exportLine;
    std::string_view text = bytes;
    // "ab\r\ncd" gives the export line "ab" and the text "cd"; without an LF, the export line
    // stays empty and the text is all of the bytes.
    if (const std::size_t lineFeed = bytes.find('\n'); lineFeed != std::string_view::npos) {
        exportLine = bytes.substr(0, lineFeed);
        if (exportLine.ends_with('\r'))
            exportLine.remove_suffix(1);
        text = bytes.substr(lineFeed + 1);
    }
    const BoardProgram program = ReadBoardProgram(text, exportLine);
    const std::vector<std::string> lines = ReferenceLines(text);
    if (!program.ok)
        return CheckRefusal(program, text, lines);
    // The braced list builds every check's result before the loop picks the first fault, so later
    // checks also run on a program that failed an earlier one.
    for (std::string fault : {CheckFrames(program), CheckLayout(program, text, lines),
                              CheckPauses(program, lines, std::string(exportLine)), CheckReadBack(program),
                              CheckUpdate(program, text, exportLine)})
        if (!fault.empty())
            return fault;
    return {};
}
