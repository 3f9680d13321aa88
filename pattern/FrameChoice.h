#pragma once

#include <cstddef>
#include <vector>

// The frames chosen in a sequence ("ausgewählt") and, among them, the
// current one, whose LEDs are on screen. `frames` counts from 0, ascending,
// each once, and always holds `current`.
struct FrameChoice {
    std::vector<std::size_t> frames{0};
    std::size_t current = 0;

    bool operator==(const FrameChoice&) const = default;
};

// Frame `index` alone.
inline FrameChoice OnlyFrame(std::size_t index)
{
    return {{index}, index};
}

bool IsChosen(const FrameChoice& choice, std::size_t index);

// A choice kept to the rules above, as a click leaves it: frames sorted and
// once each, none at or beyond `frameCount`; a current frame no longer
// chosen gives way to the nearest chosen one, and with none chosen the
// current frame alone is.
FrameChoice Normalized(std::vector<std::size_t> frames, std::size_t current, std::size_t frameCount);
