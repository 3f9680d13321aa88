#pragma once

#include "Sequence.h"

#include <cstddef>
#include <variant>
#include <vector>

// A change of frames in bulk, kept small for undo: each holds what it takes
// to do the change again and to take it back, and no frame it leaves as it
// was. Reversing 10 000 frames is then 10 000 numbers, not two sequences.

// Frames put in a new order: frame `at + i` after it is frame `from[i]`
// before it; `from` holds each index from `at` to `at + from.size() - 1`
// once.
struct FrameArrangement {
    std::size_t at = 0;
    std::vector<std::size_t> from;
};

// Frames taken out: `at` the indexes they had, ascending; `frames` them.
struct FrameRemoval {
    std::vector<std::size_t> at;
    std::vector<SequenceFrame> frames;
};

// Frames put in, so that the first of them stands at index `at`.
struct FrameInsertion {
    std::size_t at = 0;
    std::vector<SequenceFrame> frames;
};

// The frames at `at` (ascending) given the duration `after`; `before`
// their durations until then.
struct DurationChange {
    std::vector<std::size_t> at;
    std::vector<int> before;
    int after = FrameDefaultDurationMs;
};

using FramesChange = std::variant<FrameArrangement, FrameRemoval, FrameInsertion, DurationChange>;

// The change made on the frames it was found on, and taken back from the
// frames it left.
void Redo(std::vector<SequenceFrame>& frames, const FramesChange& change);
void Undo(std::vector<SequenceFrame>& frames, const FramesChange& change);
