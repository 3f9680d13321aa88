#pragma once

#include <optional>
#include <string_view>

// The value of decimal digits (digits only, at least one) when it is at most
// `largest`; exact for any number of digits, leading zeros included.
std::optional<unsigned> DecimalUpTo(std::string_view digits, unsigned largest);
