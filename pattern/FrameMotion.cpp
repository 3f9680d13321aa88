#include "FrameMotion.h"

namespace {

bool Horizontal(ShiftDirection direction)
{
    return direction == ShiftDirection::Left || direction == ShiftDirection::Right;
}

// The pattern moved `offset` columns right (or rows down, for `horizontal`
// false); what moves beyond the edges is gone.
LedPattern MovedOff(const LedPattern& pattern, bool horizontal, int offset)
{
    LedPattern moved{};
    for (int column = 1; column <= ColumnCount; ++column) {
        for (int row = 0; row < RowCount; ++row) {
            const int fromColumn = horizontal ? column - offset : column;
            const int fromRow = horizontal ? row : row - offset;
            if (fromColumn >= 1 && fromColumn <= ColumnCount && fromRow >= 0 && fromRow < RowCount)
                moved[LedAt(column, row) - 1] = pattern[LedAt(fromColumn, fromRow) - 1];
        }
    }
    return moved;
}

} // namespace

std::vector<SequenceFrame> MotionFrames(const LedPattern& pattern, ShiftDirection direction, MotionWay way,
                                        int durationMs)
{
    const bool horizontal = Horizontal(direction);
    const int width = horizontal ? ColumnCount : RowCount;
    const int sign = direction == ShiftDirection::Left || direction == ShiftDirection::Up ? -1 : 1;
    std::vector<SequenceFrame> frames;
    if (way == MotionWay::RoundTheEdges) {
        LedPattern moved = pattern;
        for (int step = 1; step < width; ++step) {
            moved = Shifted(moved, direction);
            frames.push_back({moved, durationMs});
        }
        return frames;
    }
    // Out over one edge until the board is dark, then in over the other.
    for (int step = 1; step < 2 * width; ++step) {
        const int offset = step <= width ? sign * step : -sign * (2 * width - step);
        frames.push_back({MovedOff(pattern, horizontal, offset), durationMs});
    }
    return frames;
}
