#pragma once

#include "LedPattern.h"

#include <algorithm>

// One frame of an animation on the board: a pattern and how long it shows.
struct TimedPattern {
    LedPattern pattern{};
    int durationMs = 0;

    friend bool operator==(const TimedPattern&, const TimedPattern&) = default;
};

// The board's animations take frames of 10 ms to one minute, and at most
// 10 000 of them.
inline constexpr int ShortestFrameMs = 10;
inline constexpr int LongestFrameMs = 60000;
inline constexpr int MostFrames = 10000;

constexpr int ClampedFrameMs(int durationMs)
{
    return std::clamp(durationMs, ShortestFrameMs, LongestFrameMs);
}
