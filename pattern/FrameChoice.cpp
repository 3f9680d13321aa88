/*
 * Keeps a FrameChoice to its rules. IsChosen uses binary_search, which needs `frames` sorted.
 * Normalized provides that by dropping indices out of range, sorting and removing duplicates, and
 * then moves `current` onto the nearest chosen frame.
 */
#include "FrameChoice.h"

#include <algorithm>

bool IsChosen(const FrameChoice& choice, std::size_t index)
{
    return std::binary_search(choice.frames.begin(), choice.frames.end(), index);
}

FrameChoice Normalized(std::vector<std::size_t> frames, std::size_t current, std::size_t frameCount)
{
    // With no frames, current becomes 0 and every index is erased, so the result is OnlyFrame(0).
    const std::size_t last = frameCount == 0 ? 0 : frameCount - 1;
    current = std::min(current, last);
    std::erase_if(frames, [frameCount](std::size_t index) { return index >= frameCount; });
    std::sort(frames.begin(), frames.end());
    frames.erase(std::unique(frames.begin(), frames.end()), frames.end());
    if (frames.empty())
        return OnlyFrame(current);
    FrameChoice choice{std::move(frames), current};
    if (IsChosen(choice, current))
        return choice;
    // The nearest chosen frame, the earlier one of two as near.
    const auto after = std::lower_bound(choice.frames.begin(), choice.frames.end(), current);
    if (after == choice.frames.end())
        choice.current = choice.frames.back();
    else if (after == choice.frames.begin() || *after - current < current - *std::prev(after))
        choice.current = *after;
    else
        choice.current = *std::prev(after);
    return choice;
}
