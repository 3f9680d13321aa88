#pragma once

#include "LedPattern.h"

#include <string>

// The twelve lines that go into the board's program, "Leds(1) = w1" to
// "Leds(12) = w12", each word its column's; CR LF between the lines and none
// after the last.
std::string BuildProgramLines(const LedPattern& pattern);
