#pragma once

#include <cstddef>
#include <string>

// The room the C and Arduino headers' data takes on the board: every column
// word and every duration is a uint16_t of two bytes; the counts are
// #defines and take none. The compact form holds each distinct frame's
// twelve words once and, for each frame, the number of its distinct frame.

// Bytes of one frame number of the compact form: a uint8_t while 256
// distinct frames or fewer are numbered, else a uint16_t.
constexpr std::size_t CompactIndexBytes(std::size_t distinctCount)
{
    return distinctCount <= 256 ? 1 : 2;
}

constexpr std::size_t PlainBoardBytes(std::size_t frameCount)
{
    return frameCount * (12 * 2 + 2);
}

constexpr std::size_t CompactBoardBytes(std::size_t frameCount, std::size_t distinctCount)
{
    return distinctCount * 12 * 2 + frameCount * (CompactIndexBytes(distinctCount) + 2);
}

// The number with a blank between groups of three digits, as the size line
// writes it: 1118 gives "1 118".
std::string BlankGrouped(std::size_t number);

// The size line of the export: "43 Bilder: 1 118 Byte" for the plain form;
// for the compact form "43 Bilder, 5 verschiedene: 380 Byte statt 1 118 Byte",
// the plain form's size beside it.
std::string PlainBoardBytesText(std::size_t frameCount);
std::string CompactBoardBytesText(std::size_t frameCount, std::size_t distinctCount);
