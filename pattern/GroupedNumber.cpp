/*
 * Inserts a dot every three digits from the right, stopping short of any leading minus.
 */
#include "GroupedNumber.h"

std::string GroupedDigits(std::string digits)
{
    const std::size_t first = !digits.empty() && digits.front() == '-' ? 1 : 0;
    for (std::size_t at = digits.size(); at > first + 3; at -= 3)
        digits.insert(at - 3, 1, '.');
    return digits;
}
