/*
 * Applies a recorded FramesChange to a frame vector in either direction: Redo performs it on the
 * frames it was built from, and Undo reverses it on the frames Redo left. Both go through Apply,
 * which picks the alternative the variant holds plus a direction flag. Each undo must therefore
 * meet the exact state its redo produced.
 */
#include "FramesChange.h"

#include <iterator>

namespace {

using Frames = std::vector<SequenceFrame>;

std::ptrdiff_t Offset(std::size_t index)
{
    return static_cast<std::ptrdiff_t>(index);
}

void Arrange(Frames& frames, const FrameArrangement& arrangement, bool forward)
{
    // The moved slice is copied first because the permutation overwrites it in place. Going
    // forward, place at + i takes old frame from[i]; going back, the frame now at at + i returns
    // to from[i].
    const Frames before(frames.begin() + Offset(arrangement.at),
                        frames.begin() + Offset(arrangement.at + arrangement.from.size()));
    for (std::size_t i = 0; i < arrangement.from.size(); ++i) {
        const std::size_t from = arrangement.from[i];
        if (forward)
            frames[arrangement.at + i] = before[from - arrangement.at];
        else
            frames[from] = before[i];
    }
}

void Remove(Frames& frames, const std::vector<std::size_t>& at)
{
    Frames kept;
    kept.reserve(frames.size() - at.size());
    auto next = at.begin();
    // A single pass with a cursor into `at`, whose indexes must ascend and lie inside the frames.
    for (std::size_t index = 0; index < frames.size(); ++index) {
        if (next != at.end() && *next == index)
            ++next;
        else
            kept.push_back(frames[index]);
    }
    frames = std::move(kept);
}

void PutBack(Frames& frames, const FrameRemoval& removal)
{
    Frames whole;
    whole.reserve(frames.size() + removal.frames.size());
    std::size_t kept = 0;
    std::size_t removed = 0;
    // Rebuilds by position: a removed frame goes in when its old index equals the next place to
    // fill. Kept {a, c} with at {1, 3} and frames {b, d} rebuild a b c d.
    while (whole.size() < frames.size() + removal.frames.size()) {
        if (removed < removal.at.size() && removal.at[removed] == whole.size())
            whole.push_back(removal.frames[removed++]);
        else
            whole.push_back(frames[kept++]);
    }
    frames = std::move(whole);
}

void Apply(Frames& frames, const FramesChange& change, bool redo)
{
    if (const auto* arrangement = std::get_if<FrameArrangement>(&change)) {
        Arrange(frames, *arrangement, redo);
    } else if (const auto* removal = std::get_if<FrameRemoval>(&change)) {
        if (redo)
            Remove(frames, removal->at);
        else
            PutBack(frames, *removal);
    } else if (const auto* insertion = std::get_if<FrameInsertion>(&change)) {
        const auto at = frames.begin() + Offset(insertion->at);
        if (redo)
            frames.insert(at, insertion->frames.begin(), insertion->frames.end());
        else
            frames.erase(at, at + Offset(insertion->frames.size()));
    } else if (const auto* durations = std::get_if<DurationChange>(&change)) {
        for (std::size_t i = 0; i < durations->at.size(); ++i)
            frames[durations->at[i]].durationMs = redo ? durations->after : durations->before[i];
    }
}

} // namespace

void Redo(std::vector<SequenceFrame>& frames, const FramesChange& change)
{
    Apply(frames, change, true);
}

void Undo(std::vector<SequenceFrame>& frames, const FramesChange& change)
{
    Apply(frames, change, false);
}
