#pragma once

#include "PatternWith.h"

#include <QList>

#include <functional>

// Patterns as lists of the LED numbers that are on: short to write in a test
// table and readable when a comparison fails.

inline QList<int> LedsOn(const LedPattern& pattern)
{
    QList<int> leds;
    for (int led = 1; led <= LedCount; ++led)
        if (pattern[led - 1])
            leds.append(led);
    return leds;
}

// The pattern of the LEDs (column, row) for which `lit` holds, and their list.
inline LedPattern PatternWhere(const std::function<bool(int column, int row)>& lit)
{
    LedPattern pattern{};
    for (int led = 1; led <= LedCount; ++led)
        pattern[led - 1] = lit(ColumnOfLed(led), RowOfLed(led));
    return pattern;
}
inline QList<int> LedsWhere(const std::function<bool(int column, int row)>& lit)
{
    return LedsOn(PatternWhere(lit));
}

// The LEDs of columns `firstColumn` to `lastColumn` in rows `firstRow` to
// `lastRow`.
inline QList<int> Block(int firstColumn, int lastColumn, int firstRow, int lastRow)
{
    return LedsWhere([=](int column, int row) {
        return column >= firstColumn && column <= lastColumn && row >= firstRow && row <= lastRow;
    });
}

// One LED in five, spread over every column and row.
inline bool Checkered(int column, int row)
{
    return (column + 2 * row) % 5 == 0;
}
