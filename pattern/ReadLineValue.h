#pragma once

#include <cstdint>
#include <string_view>

// The value of one byte-list entry: after leading spaces and tabs, the
// longest decimal number (optional sign, digits, optional point and digits),
// rounded down to a whole number. Text without such a number reads as 0.
// A number outside the signed 16-bit range gives its low 16 bits in two's
// complement (65541 reads as 5, -32769 as 32767), however many digits it has.
std::int16_t ReadLineValue(std::string_view text);
