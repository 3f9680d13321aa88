/*
 * Puts a TextBitmap's ink onto the LED pattern, either still or scrolling in from the right. Both
 * go through Placed, which clips the text to board columns 1 to ColumnCount and rows 0 to RowCount
 * - 1.
 */
#include "TextOnBoard.h"

#include <algorithm>

namespace {

// The text with its column 0 in board column `firstColumn`, which may lie
// off the board on either side.
LedPattern Placed(const TextBitmap& text, int topRow, int firstColumn)
{
    LedPattern pattern{};
    // Board column firstColumn + j holds text column j, so with firstColumn -2, text columns 0 to
    // 2 fall off the left edge.
    const int firstVisible = std::max(0, 1 - firstColumn);
    const int endVisible = std::min(text.width, ColumnCount + 1 - firstColumn);
    const int firstRow = std::max(0, -topRow);
    const int endRow = std::min(text.height, RowCount - topRow);
    for (int column = firstVisible; column < endVisible; ++column)
        for (int row = firstRow; row < endRow; ++row)
            if (text.At(column, row))
                pattern[LedAt(firstColumn + column, topRow + row) - 1] = true;
    return pattern;
}

} // namespace

int CentredTopRow(int height)
{
    // Integer division leaves an odd spare row below. Text two or more rows taller than the board
    // gives a negative row, which is held at 0.
    return std::max(0, (RowCount - height) / 2);
}

LedPattern TextOnPattern(const TextBitmap& text, int topRow)
{
    return Placed(text, topRow, 1);
}

int ScrollingFrameCount(const TextBitmap& text)
{
    return text.width + ColumnCount;
}

std::vector<SequenceFrame> ScrollingText(const TextBitmap& text, int topRow, int durationMs)
{
    const int duration = ClampedDurationMs(durationMs);
    std::vector<SequenceFrame> frames;
    frames.reserve(static_cast<std::size_t>(ScrollingFrameCount(text)));
    for (int frame = 0; frame < ScrollingFrameCount(text); ++frame)
        frames.push_back({Placed(text, topRow, ColumnCount - frame), duration});
    return frames;
}
