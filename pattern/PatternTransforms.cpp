#include "PatternTransforms.h"

namespace {

// The pattern in which LED (column, row) takes the state of the LED that
// `from` names for it, columns 1 to 12 and rows 0 to 9.
template <typename Source>
LedPattern Remapped(const LedPattern& pattern, Source from)
{
    LedPattern result{};
    for (int column = 1; column <= ColumnCount; ++column)
        for (int row = 0; row < RowCount; ++row)
            result[LedAt(column, row) - 1] = pattern[from(column, row) - 1];
    return result;
}

// Column 1 to 12 and row 0 to 9, stepped by `by` with wrap-around.
int WrappedColumn(int column, int by)
{
    return (column - 1 + by + ColumnCount) % ColumnCount + 1;
}

int WrappedRow(int row, int by)
{
    return (row + by + RowCount) % RowCount;
}

} // namespace

LedPattern Inverted(const LedPattern& pattern)
{
    LedPattern result{};
    for (int led = 0; led < LedCount; ++led)
        result[led] = !pattern[led];
    return result;
}

LedPattern AllLit()
{
    LedPattern result{};
    result.fill(true);
    return result;
}

LedPattern Shifted(const LedPattern& pattern, ShiftDirection direction)
{
    // Each LED takes the state of its neighbour on the side it moves from.
    switch (direction) {
    case ShiftDirection::Left:
        return Remapped(pattern, [](int column, int row) { return LedAt(WrappedColumn(column, 1), row); });
    case ShiftDirection::Right:
        return Remapped(pattern, [](int column, int row) { return LedAt(WrappedColumn(column, -1), row); });
    case ShiftDirection::Up:
        return Remapped(pattern, [](int column, int row) { return LedAt(column, WrappedRow(row, 1)); });
    case ShiftDirection::Down:
        return Remapped(pattern, [](int column, int row) { return LedAt(column, WrappedRow(row, -1)); });
    }
    return pattern;
}

LedPattern MirroredLeftRight(const LedPattern& pattern)
{
    return Remapped(pattern, [](int column, int row) { return LedAt(ColumnCount + 1 - column, row); });
}

LedPattern MirroredTopBottom(const LedPattern& pattern)
{
    return Remapped(pattern, [](int column, int row) { return LedAt(column, RowCount - 1 - row); });
}

LedPattern WithColumn(const LedPattern& pattern, int column, bool on)
{
    LedPattern result = pattern;
    for (int row = 0; row < RowCount; ++row)
        result[LedAt(column, row) - 1] = on;
    return result;
}

LedPattern WithRow(const LedPattern& pattern, int row, bool on)
{
    LedPattern result = pattern;
    for (int column = 1; column <= ColumnCount; ++column)
        result[LedAt(column, row) - 1] = on;
    return result;
}
