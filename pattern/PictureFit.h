#pragma once

#include "LedPattern.h"

#include <cstdint>
#include <vector>

// A picture in shades of grey: row by row, 0 black to 255 white.
struct GreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

inline constexpr int DefaultThreshold = 128;

// The picture fitted into the 12 × 10 LEDs with its shape kept and centred,
// the odd column or row left to the right or below; the board beyond it is
// off. Each LED stands for the part of the picture it covers and is lit when
// that part's mean brightness is at least `threshold` (held to 0 to 255), or
// below it with `invert`; the board beyond the picture stays off either way.
// A picture without pixels, or fewer than its size says, leaves all off.
LedPattern FitAndThreshold(const GreyImage& image, int threshold, bool invert);
