#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// A second, slow reading of one byte-list entry, written apart from
// ReadLineValue: a regular expression finds the number, big-decimal arithmetic
// rounds it down, and halving the decimal digits gives its low 16 bits.
std::int16_t ReferenceLineValue(std::string_view text);

// The regular expression recurses once a character; longer texts are only
// read by ReadLineValue, to show that it survives them.
inline constexpr std::size_t ReferenceMaxLength = 256;

// Empty when ReadLineValue agrees with the reference on `text` (or `text` is
// too long for the reference); otherwise what went wrong, for a person.
std::string CheckLineValue(std::string_view text);
