/*
 * Checks and applies edits to a Sequence, and writes a sequence out as the board's program text.
 * Each With function copies the sequence only after all its checks pass; it returns Done with the
 * copy, or Refused with the given sequence untouched. RefusalText turns a refusal into its German
 * message. SequenceProgramLines walks the frames and joins each frame's BuildProgramLines text
 * with its export line, as ExportLineAfter fills it in.
 */
#include "Sequence.h"

#include "GroupedNumber.h"
#include "ProgramLines.h"
#include "TemplateExport.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

SequenceEdit Refused(SequenceRefusal refusal, const Sequence& sequence)
{
    return {refusal, sequence};
}

SequenceEdit Done(Sequence sequence)
{
    return {SequenceRefusal::None, std::move(sequence)};
}

bool HasFrame(const Sequence& sequence, std::size_t index)
{
    return index < sequence.frames.size();
}

bool HasRoomFor(const Sequence& sequence, std::size_t more)
{
    // Written as a subtraction, so that nothing overflows as long as a sequence never holds more
    // than SequenceMaxFrames: with 9 998 frames, 2 more fit and 3 do not.
    return more <= SequenceMaxFrames - sequence.frames.size();
}

bool IsDuration(int durationMs)
{
    return durationMs >= FrameMinDurationMs && durationMs <= FrameMaxDurationMs;
}

} // namespace

std::string RefusalText(SequenceRefusal refusal)
{
    switch (refusal) {
    case SequenceRefusal::None:
        // None is no refusal and gives the empty string below.
        break;
    case SequenceRefusal::NoSuchFrame:
        return "Dieses Bild gibt es in der Bildfolge nicht.";
    case SequenceRefusal::LastFrame:
        return "Das einzige Bild kann nicht entfernt werden: Eine Bildfolge hat immer mindestens ein Bild.";
    case SequenceRefusal::TooManyFrames:
        return "Eine Bildfolge hat höchstens " + GroupedNumber(SequenceMaxFrames) + " Bilder.";
    case SequenceRefusal::DurationOutOfRange:
        return "Die Dauer eines Bildes liegt zwischen " + GroupedNumber(FrameMinDurationMs) + " und " +
               GroupedNumber(FrameMaxDurationMs) + " ms.";
    case SequenceRefusal::LineEndInExportLine:
        return "Die Zeile nach jedem Bild ist eine einzige Zeile, ohne Zeilenumbruch.";
    case SequenceRefusal::ExportLineTooLong:
        return "Die Zeile nach jedem Bild hat höchstens " + GroupedNumber(ExportLineMaxBytes) + " Bytes.";
    case SequenceRefusal::BrokenTemplate:
        return "Die Vorlage hat einen Fehler; sie bleibt, wie sie war.";
    }
    return {};
}

SequenceEdit WithFramesAfter(const Sequence& sequence, std::size_t index, const std::vector<SequenceFrame>& frames)
{
    // The checks run in this order, so a bad index is reported before a full sequence or a bad
    // duration; an empty `frames` passes all three and gives an unchanged copy.
    if (!HasFrame(sequence, index))
        return Refused(SequenceRefusal::NoSuchFrame, sequence);
    if (!HasRoomFor(sequence, frames.size()))
        return Refused(SequenceRefusal::TooManyFrames, sequence);
    if (!std::all_of(frames.begin(), frames.end(), [](const SequenceFrame& frame) { return IsDuration(frame.durationMs); }))
        return Refused(SequenceRefusal::DurationOutOfRange, sequence);
    Sequence edited = sequence;
    // Inserting at index + 1 puts the new frames right after frame `index`: index 0 of three
    // frames puts them between the first and the second.
    const auto at = edited.frames.begin() + static_cast<std::ptrdiff_t>(index + 1);
    edited.frames.insert(at, frames.begin(), frames.end());
    return Done(std::move(edited));
}

SequenceEdit WithAllDurations(const Sequence& sequence, int durationMs)
{
    if (!IsDuration(durationMs))
        return Refused(SequenceRefusal::DurationOutOfRange, sequence);
    Sequence edited = sequence;
    for (SequenceFrame& frame : edited.frames)
        frame.durationMs = durationMs;
    return Done(std::move(edited));
}

SequenceEdit WithPatternsAfter(const Sequence& sequence, std::size_t index, const std::vector<LedPattern>& patterns)
{
    std::vector<SequenceFrame> frames;
    frames.reserve(patterns.size());
    for (const LedPattern& pattern : patterns)
        frames.push_back({pattern, FrameDefaultDurationMs});
    return WithFramesAfter(sequence, index, frames);
}

SequenceEdit WithExportLine(const Sequence& sequence, std::string_view exportLine)
{
    // Either a CR or an LF on its own is refused, as the line must stay one line.
    if (exportLine.find_first_of("\r\n") != std::string_view::npos)
        return Refused(SequenceRefusal::LineEndInExportLine, sequence);
    // The length is counted in bytes, not in characters.
    if (exportLine.size() > ExportLineMaxBytes)
        return Refused(SequenceRefusal::ExportLineTooLong, sequence);
    Sequence edited = sequence;
    edited.exportLine = exportLine;
    return Done(std::move(edited));
}

SequenceEdit WithExportTemplate(const Sequence& sequence, const std::optional<ExportTemplate>& exportTemplate)
{
    // Having no template is always accepted; only a template that TemplateFaultOf finds fault with
    // is refused.
    if (exportTemplate && TemplateFaultOf(*exportTemplate))
        return Refused(SequenceRefusal::BrokenTemplate, sequence);
    Sequence edited = sequence;
    edited.exportTemplate = exportTemplate;
    return Done(std::move(edited));
}

std::string ExportLineAfter(std::string_view exportLine, int number, int durationMs)
{
    static constexpr std::string_view duration = "{ms}";
    static constexpr std::string_view frameNumber = "{n}";
    std::string line;
    for (std::size_t at = 0; at < exportLine.size();) {
        const std::string_view rest = exportLine.substr(at);
        // The text is scanned once from left to right, and the inserted numbers are not scanned
        // again: "{{n}}" after frame 3 gives "{3}", as the first brace is copied on its own.
        if (rest.starts_with(duration)) {
            line += std::to_string(durationMs);
            at += duration.size();
        } else if (rest.starts_with(frameNumber)) {
            line += std::to_string(number);
            at += frameNumber.size();
        } else {
            line += exportLine[at++];
        }
    }
    return line;
}

std::string SequenceProgramLines(const Sequence& sequence)
{
    std::string lines;
    for (std::size_t index = 0; index < sequence.frames.size(); ++index) {
        const SequenceFrame& frame = sequence.frames[index];
        lines += BuildProgramLines(frame.pattern) + "\r\n";
        // A board that loops needs the last frame's pause too; only the blank
        // line that parts two frames has no place after the last.
        const bool last = index + 1 == sequence.frames.size();
        if (!sequence.exportLine.empty() || !last)
            lines += ExportLineAfter(sequence.exportLine, static_cast<int>(index + 1), frame.durationMs) + "\r\n";
    }
    return lines;
}
