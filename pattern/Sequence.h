#pragma once

#include "ExportTemplate.h"
#include "LedPattern.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A sequence of patterns ("Bildfolge") played on the board one frame
// ("Bild") after another, each for its own time.

inline constexpr std::size_t SequenceMaxFrames = 10000;
inline constexpr int FrameMinDurationMs = 10;
inline constexpr int FrameMaxDurationMs = 60000;
inline constexpr int FrameDefaultDurationMs = 200;
// So that even the largest sequence fits a file the program reads.
inline constexpr std::size_t ExportLineMaxBytes = 1000;

// A duration brought into the range a frame may have.
constexpr int ClampedDurationMs(int durationMs)
{
    return std::clamp(durationMs, FrameMinDurationMs, FrameMaxDurationMs);
}

struct SequenceFrame {
    LedPattern pattern{};
    int durationMs = FrameDefaultDurationMs;  // FrameMinDurationMs to FrameMaxDurationMs

    bool operator==(const SequenceFrame&) const = default;
};

// Always 1 to SequenceMaxFrames frames; a new sequence holds one frame, all
// off. The export line ("Zeile nach jedem Bild") is one line of the board's
// program, without line ends, written after each frame's program lines.
// The export template is the user's own for the export; without one, the
// export line says what a template would (TemplateOf).
struct Sequence {
    std::vector<SequenceFrame> frames{SequenceFrame{}};
    std::string exportLine;
    std::optional<ExportTemplate> exportTemplate{};

    bool operator==(const Sequence&) const = default;
};

enum class SequenceRefusal {
    None,
    NoSuchFrame,         // an index outside the frames
    LastFrame,           // the one remaining frame cannot go
    TooManyFrames,       // beyond SequenceMaxFrames
    DurationOutOfRange,  // outside FrameMinDurationMs to FrameMaxDurationMs
    LineEndInExportLine, // the export line is one line
    ExportLineTooLong,   // beyond ExportLineMaxBytes
    BrokenTemplate,      // a template that TemplateFaultOf finds fault with
};

// Why an edit was refused, in German, for a person.
std::string RefusalText(SequenceRefusal refusal);

struct SequenceEdit {
    SequenceRefusal refusal = SequenceRefusal::None;
    Sequence sequence;  // the edited sequence; when refused, the one given, unchanged

    bool ok() const { return refusal == SequenceRefusal::None; }
};

// Each edit takes a sequence that keeps the limits above and gives a new one
// that keeps them too, or says why not. Indexes count frames from 0.

SequenceEdit WithAllDurations(const Sequence& sequence, int durationMs);
// The frames, in their order, after frame `index`; all of them or none.
SequenceEdit WithFramesAfter(const Sequence& sequence, std::size_t index, const std::vector<SequenceFrame>& frames);
// The patterns, in their order and each of the default duration, after frame
// `index`; all of them or none.
SequenceEdit WithPatternsAfter(const Sequence& sequence, std::size_t index, const std::vector<LedPattern>& patterns);
SequenceEdit WithExportLine(const Sequence& sequence, std::string_view exportLine);
// The sequence's own export template, or none; a broken one is refused.
SequenceEdit WithExportTemplate(const Sequence& sequence, const std::optional<ExportTemplate>& exportTemplate);

// The export line as it follows frame `number` (from 1): every "{ms}" gives
// the frame's duration in decimal, every "{n}" its number; the rest as it is.
std::string ExportLineAfter(std::string_view exportLine, int number, int durationMs);

// The program lines of the whole sequence: each frame's twelve lines as
// BuildProgramLines gives them, in order, each followed by the export line
// of that frame, the last frame's included. Every line ends with CR LF; an
// empty export line leaves a blank line between two frames and none after
// the last.
std::string SequenceProgramLines(const Sequence& sequence);
