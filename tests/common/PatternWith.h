#pragma once

#include "LedPattern.h"

#include <initializer_list>

// A pattern with exactly the given LEDs (numbers 1 to 120) on.
template <typename Leds>
LedPattern PatternWith(const Leds& leds)
{
    LedPattern pattern{};
    for (int led : leds)
        pattern[led - 1] = true;
    return pattern;
}

inline LedPattern PatternWith(std::initializer_list<int> leds)
{
    return PatternWith<std::initializer_list<int>>(leds);
}

inline LedPattern AllOn()
{
    LedPattern pattern;
    pattern.fill(true);
    return pattern;
}
