#pragma once

#include <string>
#include <type_traits>

// The decimal digits of a whole number with its thousands grouped by dots,
// as a German reader reads a number in a message: "10000" gives "10.000",
// "-1500" gives "-1.500".
std::string GroupedDigits(std::string digits);

// 10000 gives "10.000", 1023 gives "1.023", 999 gives "999".
template <typename Number>
std::string GroupedNumber(Number value)
{
    static_assert(std::is_integral_v<Number>, "a whole number");
    return GroupedDigits(std::to_string(value));
}
