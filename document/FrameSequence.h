#pragma once

#include "Sequence.h"
#include "SequenceChange.h"

#include <cstddef>

// The frames being edited and which of them is current: its LEDs are the
// ones on screen.
class FrameSequence {
public:
    const Sequence& Frames() const { return frames_; }
    std::size_t Current() const { return current_; }
    const LedPattern& Pattern() const { return frames_.frames[current_].pattern; }

    void SetPattern(const LedPattern& pattern) { frames_.frames[current_].pattern = pattern; }
    void MakeCurrent(std::size_t index) { current_ = index; }
    // The change made, or taken back when not `redo`; frame `current` is
    // current after it.
    void Change(const SequenceChange& change, bool redo, std::size_t current)
    {
        if (redo)
            Redo(frames_, change);
        else
            Undo(frames_, change);
        current_ = current;
    }

private:
    Sequence frames_;
    std::size_t current_ = 0;
};
