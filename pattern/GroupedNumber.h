#pragma once

#include <concepts>
#include <string>

// The decimal digits of a whole number with its thousands grouped by dots,
// as a German reader reads a number in a message: "10000" gives "10.000",
// "-1500" gives "-1.500".
std::string GroupedDigits(std::string digits);

// 10000 gives "10.000", 1023 gives "1.023", 999 gives "999".
template <std::integral Number>
std::string GroupedNumber(Number value)
{
    return GroupedDigits(std::to_string(value));
}
