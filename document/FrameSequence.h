#pragma once

#include "FrameChoice.h"
#include "FramesChange.h"
#include "Sequence.h"
#include "SequenceChange.h"

#include <cstddef>
#include <utility>

// The frames being edited, which of them are chosen and which one is
// current: its LEDs are the ones on screen.
class FrameSequence {
public:
    const Sequence& Frames() const { return frames_; }
    std::size_t Current() const { return chosen_.current; }
    const FrameChoice& Chosen() const { return chosen_; }
    const LedPattern& Pattern() const { return frames_.frames[Current()].pattern; }

    void SetPattern(const LedPattern& pattern) { frames_.frames[Current()].pattern = pattern; }
    // Frame `index` current, and chosen alone.
    void MakeCurrent(std::size_t index) { chosen_ = OnlyFrame(index); }
    // A choice within the frames, as Normalized gives it.
    void Choose(FrameChoice choice) { chosen_ = std::move(choice); }
    // The change made, or taken back when not `redo`; frame `current` is
    // current after it, and chosen alone.
    void Change(const SequenceChange& change, bool redo, std::size_t current)
    {
        if (redo)
            Redo(frames_, change);
        else
            Undo(frames_, change);
        chosen_ = OnlyFrame(current);
    }
    // The same for a change in bulk, with the frames chosen after it.
    void Change(const FramesChange& change, bool redo, const FrameChoice& chosen)
    {
        if (redo)
            Redo(frames_.frames, change);
        else
            Undo(frames_.frames, change);
        chosen_ = chosen;
    }

private:
    Sequence frames_;
    FrameChoice chosen_;
};
