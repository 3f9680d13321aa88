#pragma once

#include <array>

// The board's LED field: 12 columns of 10 LEDs, numbered 1 to 120 down the
// columns. LED n stands in column (n - 1) / 10 + 1 and row (n - 1) % 10,
// row 0 at the top.
inline constexpr int ColumnCount = 12;
inline constexpr int RowCount = 10;
inline constexpr int LedCount = ColumnCount * RowCount;

// On/off state of every LED; element n - 1 holds LED n.
using LedPattern = std::array<bool, LedCount>;

// Column (1 to 12) and row (0 to 9) of LED n (1 to 120).
constexpr int ColumnOfLed(int led) { return (led - 1) / RowCount + 1; }
constexpr int RowOfLed(int led) { return (led - 1) % RowCount; }
// Number of the LED in column (1 to 12) and row (0 to 9).
constexpr int LedAt(int column, int row) { return (column - 1) * RowCount + row + 1; }
