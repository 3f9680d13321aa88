#pragma once

#include "LedPattern.h"

#include <initializer_list>

// A pattern with exactly the given LEDs (numbers 1 to 120) on.
inline LedPattern PatternOf(std::initializer_list<int> leds)
{
    LedPattern pattern{};
    for (int led : leds)
        pattern[led - 1] = true;
    return pattern;
}

inline LedPattern AllOn()
{
    LedPattern pattern;
    pattern.fill(true);
    return pattern;
}
