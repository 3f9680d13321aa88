#pragma once

#include <string>

// A whole number as the board program writes it: a blank for zero and
// positive numbers (a minus sign for negative ones), then the decimal digits.
// 7 gives " 7", 0 gives " 0", -3 gives "-3".
std::string NumberText(long long value);
