#pragma once

#include "Encoding.h"
#include "ExportFormats.h"
#include "Sequence.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The compact form ("kompakt") of the C and Arduino headers: each distinct
// frame's twelve column words once, and for each frame the number of its
// distinct frame and its duration. A sequence that shows the same pictures
// again and again so takes far less room on the board.

// The distinct frames in the order they first show, and for each frame the
// number (from 0) of its distinct frame. Frames are alike when their LEDs
// are; the duration is the frame's own.
struct DistinctFrames {
    std::vector<ColumnWords> words;
    std::vector<std::size_t> index;

    bool operator==(const DistinctFrames&) const = default;
};

DistinctFrames DistinctFramesOf(const std::vector<SequenceFrame>& frames);

// The forms whose data lies on the board as arrays: they alone can be
// compact and have a size there.
bool IsBoardArray(ExportFormat format);

// A header that compiles as C and C++: zelvan_distinct_frames, the
// frame numbers in zelvan_frame_index (uint8_t while they are 256 or fewer,
// else uint16_t; see CompactIndexBytes), zelvan_durations_ms, and
// ZELVAN_FRAME_COUNT, ZELVAN_DISTINCT_COUNT, ZELVAN_COLUMN_COUNT. With
// `programMemory` the arrays lie in PROGMEM as the plain Arduino form's do.
// Every line ends with CR LF.
std::string CompactExportText(const Sequence& sequence, bool programMemory);

// The frames and durations of a compact header read back; the fault says in
// German why a text is not one (then there are no frames).
struct CompactRead {
    std::vector<SequenceFrame> frames;
    std::string fault;

    bool ok() const { return fault.empty(); }
};

CompactRead ReadCompactExport(std::string_view text);
