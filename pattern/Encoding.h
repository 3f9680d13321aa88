#pragma once

#include "ByteList.h"
#include "LedPattern.h"

#include <array>

// The 10-bit word of one column: row r gives bit r. Bits 0 to 7 form the
// low byte, bits 8 and 9 the high part (0 to 3); word = high * 256 + low.
using ColumnWord = unsigned;
// The largest word, all ten LEDs of the column on.
inline constexpr ColumnWord ColumnWordMax = (1u << RowCount) - 1;

inline constexpr ColumnWord LowByte(ColumnWord word) { return word & 0xFFu; }
inline constexpr ColumnWord HighPart(ColumnWord word) { return (word >> 8) & 0x3u; }

using ColumnWords = std::array<ColumnWord, ColumnCount>;

struct EncodedPattern {
    ColumnWords words;  // column 1 to 12
    ByteList byteList;  // 24 entries: low byte, high part of column 1, ... of column 12
};

ColumnWords ColumnWordsOf(const LedPattern& pattern);

// Sets the LEDs of `column` (1 to 12) from its word, row r from bit r;
// bits above 9 are not looked at.
void SetColumnWord(LedPattern& pattern, int column, ColumnWord word);

EncodedPattern EncodePattern(const LedPattern& pattern);

// Reads entries 0 to 23 only; missing or unreadable entries count as 0, so
// decoding never fails. Every LED gets a state.
LedPattern DecodeByteList(const ByteList& list);
