#pragma once

#include "LedPattern.h"

// Whole-pattern edits of the board: each takes a pattern and gives the
// edited one, leaving the original as it was.

enum class ShiftDirection { Left, Right, Up, Down };

// Every LED switched.
LedPattern Inverted(const LedPattern& pattern);
// Every LED on.
LedPattern AllLit();
// The pattern moved one column or row; what leaves one edge comes back at
// the opposite one, so no LED is lost.
LedPattern Shifted(const LedPattern& pattern, ShiftDirection direction);
// Column 1 swapped with column 12, 2 with 11, and so on.
LedPattern MirroredLeftRight(const LedPattern& pattern);
// Row 0 swapped with row 9, 1 with 8, and so on.
LedPattern MirroredTopBottom(const LedPattern& pattern);
// Every LED of the column (1 to 12) or row (0 to 9) set to `on`, the others
// kept.
LedPattern WithColumn(const LedPattern& pattern, int column, bool on);
LedPattern WithRow(const LedPattern& pattern, int row, bool on);
