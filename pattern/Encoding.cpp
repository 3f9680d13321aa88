/*
 * Converts LED patterns to and from 10-bit column words and the 24-entry byte list. ColumnWordsOf
 * sets bit r of a column for each lit LED in row r. EncodePattern splits each word into LowByte
 * and HighPart entries, and DecodeByteList joins them again through SetColumnWord.
 */
#include "Encoding.h"

#include "NumberText.h"
#include "ReadLineValue.h"

#include <cstdint>

ColumnWords ColumnWordsOf(const LedPattern& pattern)
{
    ColumnWords words{};
    for (int column = 1; column <= ColumnCount; ++column)
        for (int row = 0; row < RowCount; ++row)
            if (pattern[LedAt(column, row) - 1])
                words[column - 1] |= 1u << row;
    return words;
}

EncodedPattern EncodePattern(const LedPattern& pattern)
{
    EncodedPattern encoded{ColumnWordsOf(pattern), {}};
    encoded.byteList.reserve(2 * ColumnCount);
    for (ColumnWord word : encoded.words) {
        encoded.byteList.push_back(NumberText(LowByte(word)));
        // A column lit in rows 0 and 9 has word 513, which gives LowByte 1 and HighPart 2.
        encoded.byteList.push_back(NumberText(HighPart(word)));
    }
    return encoded;
}

void SetColumnWord(LedPattern& pattern, int column, ColumnWord word)
{
    for (int row = 0; row < RowCount; ++row)
        pattern[LedAt(column, row) - 1] = (word >> row) & 1u;
}

LedPattern DecodeByteList(const ByteList& list)
{
    LedPattern pattern{};
    for (int column = 1; column <= ColumnCount; ++column) {
        // Negative values take part through their 16-bit two's complement.
        const auto low = static_cast<std::uint16_t>(ReadLineValue(EntryAt(list, 2 * column - 2)));
        const auto high = static_cast<std::uint16_t>(ReadLineValue(EntryAt(list, 2 * column - 1)));
        // The masks keep 8 and 2 bits: high 5 and low 300 give (1 << 8) | 44 = 300.
        SetColumnWord(pattern, column, ((high & 0x3u) << 8) | (low & 0xFFu));
    }
    return pattern;
}
