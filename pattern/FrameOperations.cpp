/*
 * Turns each command on the chosen frames into a FramesEdit without touching the sequence: after
 * checking the choice, it builds one FramesChange plus the choice that holds once the change is
 * applied. Reorderings build a full order, where order[i] is the old index of the frame that ends
 * at i, and pass it to Arranged. Insertions pass through Inserted, which keeps the frame limit.
 */
#include "FrameOperations.h"

#include <algorithm>
#include <numeric>

namespace {

using Indexes = std::vector<std::size_t>;

// A choice is usable when it has at least one frame, its current frame is among those chosen, and
// its last index lies inside the sequence; checking only the last index covers the rest because
// the indexes ascend, as PlaceInChoice also takes them to.
bool IsChoiceOf(const Sequence& sequence, const FrameChoice& choice)
{
    return !choice.frames.empty() && choice.frames.back() < sequence.frames.size() && IsChosen(choice, choice.current);
}

FramesEdit Refused(SequenceRefusal refusal)
{
    FramesEdit edit;
    edit.refusal = refusal;
    return edit;
}

// Here ok() holds but changes stays false, so there is nothing to apply and the choice stays the
// same.
FramesEdit Unchanged(const FrameChoice& choice)
{
    FramesEdit edit;
    edit.after = choice;
    return edit;
}

FramesEdit Changed(FramesChange change, FrameChoice after)
{
    return {SequenceRefusal::None, true, std::move(change), std::move(after)};
}

// Gives the position of `index` in the ascending choice: {2, 5, 7} and 5 give 1.
std::size_t PlaceInChoice(const FrameChoice& choice, std::size_t index)
{
    return static_cast<std::size_t>(std::lower_bound(choice.frames.begin(), choice.frames.end(), index)
                                    - choice.frames.begin());
}

Indexes Run(std::size_t first, std::size_t count)
{
    Indexes run(count);
    std::iota(run.begin(), run.end(), first);
    return run;
}

// A whole new order (frame i after it is frame order[i] before it) as an
// arrangement of the part that moves; the frames chosen follow their
// frames there.
FramesEdit Arranged(const Indexes& order, const FrameChoice& choice)
{
    std::size_t first = 0;
    while (first < order.size() && order[first] == first)
        ++first;
    if (first == order.size())
        return Unchanged(choice);
    // Some frame at or after `first` moves, so this loop stops above it: order {0, 1, 3, 2, 4}
    // gives first 2, end 4 and from {3, 2}.
    std::size_t end = order.size();
    while (order[end - 1] == end - 1)
        --end;
    FrameChoice after;
    after.frames.clear();
    // Walking the new positions in order yields the chosen indexes already ascending, and the
    // current frame follows its frame to its new place.
    for (std::size_t index = 0; index < order.size(); ++index) {
        if (IsChosen(choice, order[index]))
            after.frames.push_back(index);
        if (order[index] == choice.current)
            after.current = index;
    }
    const auto from = [&](std::size_t i) { return order.begin() + static_cast<std::ptrdiff_t>(i); };
    return Changed(FrameArrangement{first, Indexes(from(first), from(end))}, std::move(after));
}

FramesEdit Inserted(const Sequence& sequence, std::size_t at, std::vector<SequenceFrame> frames, FrameChoice after)
{
    // The limit is checked by subtraction so no sum can overflow, given that the sequence is
    // already within SequenceMaxFrames.
    if (frames.size() > SequenceMaxFrames - sequence.frames.size())
        return Refused(SequenceRefusal::TooManyFrames);
    return Changed(FrameInsertion{at, std::move(frames)}, std::move(after));
}

} // namespace

std::vector<SequenceFrame> ChosenFrames(const Sequence& sequence, const FrameChoice& choice)
{
    std::vector<SequenceFrame> frames;
    frames.reserve(choice.frames.size());
    for (std::size_t index : choice.frames)
        if (index < sequence.frames.size())
            frames.push_back(sequence.frames[index]);
    return frames;
}

FramesEdit RemovingFrames(const Sequence& sequence, const FrameChoice& choice)
{
    if (!IsChoiceOf(sequence, choice))
        return Refused(SequenceRefusal::NoSuchFrame);
    Indexes removed = choice.frames;
    // With every frame chosen, the first is kept; a one-frame sequence is refused instead.
    if (removed.size() == sequence.frames.size()) {
        if (removed.size() == 1)
            return Refused(SequenceRefusal::LastFrame);
        removed.erase(removed.begin());
    }
    FrameRemoval removal{removed, {}};
    removal.frames.reserve(removed.size());
    for (std::size_t index : removed)
        removal.frames.push_back(sequence.frames[index]);
    const std::size_t left = sequence.frames.size() - removed.size();
    // The frame after the first one removed now stands at removed.front(), or the last one left
    // does when none followed: five frames without {3, 4} make min(3, 2) = 2 current.
    return Changed(std::move(removal), OnlyFrame(std::min(removed.front(), left - 1)));
}

FramesEdit CopyingFrames(const Sequence& sequence, const FrameChoice& choice)
{
    if (!IsChoiceOf(sequence, choice))
        return Refused(SequenceRefusal::NoSuchFrame);
    // With choice {1, 3} and current 3, the copies go to 4 and 5, and 5 is current because 3 is
    // second in the choice.
    const std::size_t at = choice.frames.back() + 1;
    const std::size_t count = choice.frames.size();
    return Inserted(sequence, at, ChosenFrames(sequence, choice),
                    {Run(at, count), at + PlaceInChoice(choice, choice.current)});
}

FramesEdit ReversingFrames(const Sequence& sequence, const FrameChoice& choice)
{
    if (!IsChoiceOf(sequence, choice))
        return Refused(SequenceRefusal::NoSuchFrame);
    Indexes order = Run(0, sequence.frames.size());
    const std::size_t count = choice.frames.size();
    // Choice {1, 4, 6} gives order[1] = 6, order[4] = 4 and order[6] = 1; every other place keeps
    // its own frame.
    for (std::size_t k = 0; k < count; ++k)
        order[choice.frames[k]] = choice.frames[count - 1 - k];
    return Arranged(order, choice);
}

FramesEdit PingPongFrames(const Sequence& sequence, const FrameChoice& choice)
{
    if (!IsChoiceOf(sequence, choice))
        return Refused(SequenceRefusal::NoSuchFrame);
    const std::size_t count = choice.frames.size();
    if (count <= 2)
        return Unchanged(choice);
    std::vector<SequenceFrame> back;
    back.reserve(count - 2);
    // count is at least 3 here, so the unsigned k runs from count - 2 down to 1 and then stops: a
    // b c d takes c, then b.
    for (std::size_t k = count - 2; k >= 1; --k)
        back.push_back(sequence.frames[choice.frames[k]]);
    const std::size_t at = choice.frames.back() + 1;
    // The current index still holds, since every new frame lands after every chosen one.
    FrameChoice after = choice;
    const Indexes added = Run(at, back.size());
    after.frames.insert(after.frames.end(), added.begin(), added.end());
    return Inserted(sequence, at, std::move(back), std::move(after));
}

FramesEdit ShiftingFrames(const Sequence& sequence, const FrameChoice& choice, int step)
{
    if (!IsChoiceOf(sequence, choice))
        return Refused(SequenceRefusal::NoSuchFrame);
    const std::size_t size = sequence.frames.size();
    // Any positive step means one place right and any negative step one place left; a chosen frame
    // at that end blocks the whole shift.
    if ((step < 0 && choice.frames.front() == 0) || (step > 0 && choice.frames.back() + 1 == size) || step == 0)
        return Unchanged(choice);
    // Each run of chosen frames changes places with the frame beside it on
    // that side, which is not chosen.
    Indexes order = Run(0, size);
    for (std::size_t k = 0; k < choice.frames.size();) {
        std::size_t end = k + 1;
        while (end < choice.frames.size() && choice.frames[end] == choice.frames[end - 1] + 1)
            ++end;
        const std::size_t first = choice.frames[k];
        const std::size_t last = choice.frames[end - 1];
        const auto at = [&](std::size_t i) { return order.begin() + static_cast<std::ptrdiff_t>(i); };
        // Rotating the unchosen neighbour to the run's other end moves the run one place. Runs are
        // parted by an unchosen frame, so the rotated ranges never overlap. For choice {2, 3, 6}
        // of 8 frames with step +1, places 2 to 4 become 4 2 3 and places 6 and 7 become 7 6.
        if (step > 0)
            std::rotate(at(first), at(last + 1), at(last + 2));
        else
            std::rotate(at(first - 1), at(first), at(last + 1));
        k = end;
    }
    return Arranged(order, choice);
}

FramesEdit MovingFramesTo(const Sequence& sequence, const FrameChoice& choice, std::size_t gap)
{
    if (!IsChoiceOf(sequence, choice) || gap > sequence.frames.size())
        return Refused(SequenceRefusal::NoSuchFrame);
    Indexes order;
    order.reserve(sequence.frames.size());
    // Chosen frames are skipped here so each frame appears once: six frames, choice {1, 4} and gap
    // 3 give 0 2 1 4 3 5.
    const auto putUnchosen = [&](std::size_t from, std::size_t to) {
        for (std::size_t index = from; index < to; ++index)
            if (!IsChosen(choice, index))
                order.push_back(index);
    };
    putUnchosen(0, gap);
    order.insert(order.end(), choice.frames.begin(), choice.frames.end());
    putUnchosen(gap, sequence.frames.size());
    return Arranged(order, choice);
}

FramesEdit SettingDurations(const Sequence& sequence, const FrameChoice& choice, int durationMs)
{
    if (!IsChoiceOf(sequence, choice))
        return Refused(SequenceRefusal::NoSuchFrame);
    if (durationMs < FrameMinDurationMs || durationMs > FrameMaxDurationMs)
        return Refused(SequenceRefusal::DurationOutOfRange);
    DurationChange change{{}, {}, durationMs};
    // Only durations that actually change are recorded, each with its old value for undo; when
    // none changes, the edit is no change.
    for (std::size_t index : choice.frames) {
        if (sequence.frames[index].durationMs == durationMs)
            continue;
        change.at.push_back(index);
        change.before.push_back(sequence.frames[index].durationMs);
    }
    if (change.at.empty())
        return Unchanged(choice);
    return Changed(std::move(change), choice);
}

FramesEdit InsertingFrames(const Sequence& sequence, const FrameChoice& choice,
                           const std::vector<SequenceFrame>& frames)
{
    if (!IsChoiceOf(sequence, choice))
        return Refused(SequenceRefusal::NoSuchFrame);
    if (frames.empty())
        return Unchanged(choice);
    // All durations are checked before anything is built, so one bad frame refuses the whole
    // insertion.
    if (!std::all_of(frames.begin(), frames.end(), [](const SequenceFrame& frame) {
            return frame.durationMs >= FrameMinDurationMs && frame.durationMs <= FrameMaxDurationMs;
        }))
        return Refused(SequenceRefusal::DurationOutOfRange);
    const std::size_t at = choice.current + 1;
    return Inserted(sequence, at, frames, {Run(at, frames.size()), at});
}
