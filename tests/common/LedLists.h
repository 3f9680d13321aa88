#pragma once

#include "PatternWith.h"

#include <QList>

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
