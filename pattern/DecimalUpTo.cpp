/*
 * Turns a digit string into a value, refusing overflow and values beyond a limit.
 */
#include "DecimalUpTo.h"

std::optional<unsigned> DecimalUpTo(std::string_view digits, unsigned largest)
{
    while (digits.size() > 1 && digits.front() == '0')
        digits.remove_prefix(1);
    // Nine digits, at most 999 999 999, cannot overflow a 32-bit unsigned.
    if (digits.size() > 9)
        return std::nullopt;
    unsigned value = 0;
    for (char digit : digits)
        value = value * 10 + static_cast<unsigned>(digit - '0');
    if (value > largest)
        return std::nullopt;
    return value;
}
