#pragma once

#include "LedPattern.h"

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

inline LedPattern PatternOfLeds(const QList<int>& leds)
{
    LedPattern pattern{};
    for (int led : leds)
        pattern[led - 1] = true;
    return pattern;
}
