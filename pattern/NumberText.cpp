/*
 * A blank stands where the minus would for non-negative numbers.
 */
#include "NumberText.h"

std::string NumberText(long long value)
{
    if (value < 0)
        return std::to_string(value);
    return ' ' + std::to_string(value);
}
