#pragma once

#include <cstddef>
#include <vector>

// A line of text drawn in a bitmap font: `width` columns of `height` rows,
// row 0 at the top, each pixel ink or not.
struct TextBitmap {
    int width = 0;
    int height = 0;
    // Rows above the baseline: the font's ascent.
    int baseline = 0;
    // Row by row, width × height of them; true is ink.
    std::vector<bool> pixels;

    bool At(int column, int row) const
    {
        return pixels[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(column)];
    }
};
