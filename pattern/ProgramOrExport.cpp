#include "ProgramOrExport.h"

#include "BoardProgram.h"
#include "CompactExport.h"
#include "ExportFormats.h"
#include "GroupedNumber.h"

namespace {

// The export line that writes a pause as `pause` reads it.
std::string ExportLineOf(const ProgramPause& pause, std::string_view given)
{
    switch (pause.form) {
    case PauseForm::Waitms:
        return "Waitms {ms}";
    case PauseForm::Delay:
        return "Delay {ms}";
    case PauseForm::DelayCall:
        return "delay({ms});";
    case PauseForm::SleepMs:
        return "sleep_ms({ms})";
    case PauseForm::ExportLine:
    case PauseForm::Wait:
        break;
    }
    return std::string(given);
}

ProgramOrExport FromBoardProgram(BoardProgram program, std::string_view exportLine)
{
    ProgramOrExport read;
    if (!program.ok) {
        read.failedLine = program.failedLine;
        read.message = std::move(program.message);
        return read;
    }
    read.ok = true;
    read.frames = std::move(program.frames);
    read.exportLine = program.pauses.empty() ? std::string(exportLine) : ExportLineOf(program.pauses.front(), exportLine);
    read.linesPassedOver = program.linesPassedOver;
    read.note = PassedOverNote(program.linesPassedOver);
    return read;
}

} // namespace

std::string PassedOverNote(std::size_t lines)
{
    if (lines == 0)
        return {};
    return GroupedNumber(lines) + (lines == 1 ? " Zeile übergangen" : " Zeilen übergangen");
}

ProgramOrExport ReadProgramOrExport(std::string_view text, std::string_view exportLine)
{
    // Each form the frames may come in is tried in turn, the first that
    // takes the text giving them: the exports read whole texts only, so
    // they go first. The board program comes last: its lines stand inside
    // other code too, so it takes the most texts.
    std::optional<std::vector<SequenceFrame>> exported;
    if (std::optional<BuiltInReading> builtIn = ReadBackBuiltIn(text, exportLine))
        exported = std::move(builtIn->frames);
    else if (CompactRead compact = ReadCompactExport(text); compact.ok())
        exported = std::move(compact.frames);
    if (exported) {
        ProgramOrExport read;
        read.ok = true;
        read.frames = std::move(*exported);
        read.exportLine = exportLine;
        return read;
    }
    return FromBoardProgram(ReadBoardProgram(text, exportLine), exportLine);
}
