#pragma once

#include "FrameChoice.h"
#include "FramesChange.h"
#include "Sequence.h"

#include <cstddef>
#include <vector>

// The commands on the frames chosen in a sequence. Each takes a sequence
// within the limits of Sequence.h and a choice of its frames, and gives the
// change to make (FramesChange) with the frames chosen after it, or why it
// is refused; a change that would leave everything as it is is none.

struct FramesEdit {
    SequenceRefusal refusal = SequenceRefusal::None;
    bool changes = false;  // false: nothing to do (or refused)
    FramesChange change;
    FrameChoice after;

    bool ok() const { return refusal == SequenceRefusal::None; }
};

// The chosen frames, in their order.
std::vector<SequenceFrame> ChosenFrames(const Sequence& sequence, const FrameChoice& choice);

// The chosen frames taken out; with every frame chosen, the first stays, for
// a sequence always has one. The frame after the first taken out (or the
// last) is then current.
FramesEdit RemovingFrames(const Sequence& sequence, const FrameChoice& choice);
// Copies of the chosen frames, in their order, after the last chosen one;
// the copies are chosen, the current frame's copy current.
FramesEdit CopyingFrames(const Sequence& sequence, const FrameChoice& choice);
// The chosen frames in reverse order, in the places they had.
FramesEdit ReversingFrames(const Sequence& sequence, const FrameChoice& choice);
// The chosen frames in reverse order after the last chosen one, without
// the last and the first of them, so that the sequence played in a loop
// goes there and back without showing a frame twice: a b c d gives
// a b c d c b. One or two frames are a round trip already.
FramesEdit PingPongFrames(const Sequence& sequence, const FrameChoice& choice);
// Each chosen frame one place to the left (`step` -1) or right (+1),
// keeping their order and the gaps between them; none moves when one
// stands at that end.
FramesEdit ShiftingFrames(const Sequence& sequence, const FrameChoice& choice, int step);
// The chosen frames taken out and put together, in their order, into gap
// `gap` among the frames as they are: 0 before the first, the number of
// frames after the last.
FramesEdit MovingFramesTo(const Sequence& sequence, const FrameChoice& choice, std::size_t gap);
FramesEdit SettingDurations(const Sequence& sequence, const FrameChoice& choice, int durationMs);
// `frames` after the current one, all or none; they are chosen, the first
// current.
FramesEdit InsertingFrames(const Sequence& sequence, const FrameChoice& choice,
                           const std::vector<SequenceFrame>& frames);
