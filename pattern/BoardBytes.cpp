/*
 * Writes the German size lines of the export: frame counts with Bild or Bilder, byte counts from
 * PlainBoardBytes and CompactBoardBytes, each number grouped by BlankGrouped.
 */
#include "BoardBytes.h"

namespace {

std::string FramesText(std::size_t frameCount)
{
    // A count of 0 takes the plural.
    return BlankGrouped(frameCount) + (frameCount == 1 ? " Bild" : " Bilder");
}

std::string BytesText(std::size_t bytes)
{
    return BlankGrouped(bytes) + " Byte";
}

} // namespace

std::string BlankGrouped(std::size_t number)
{
    std::string digits = std::to_string(number);
    // Inserts from the right so earlier places stay put: 1000000 gives 1000 000, then 1 000 000.
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, ' ');
    return digits;
}

std::string PlainBoardBytesText(std::size_t frameCount)
{
    return FramesText(frameCount) + ": " + BytesText(PlainBoardBytes(frameCount));
}

std::string CompactBoardBytesText(std::size_t frameCount, std::size_t distinctCount)
{
    return FramesText(frameCount) + ", " + BlankGrouped(distinctCount) +
           (distinctCount == 1 ? " verschiedenes: " : " verschiedene: ") +
           BytesText(CompactBoardBytes(frameCount, distinctCount)) + " statt " +
           BytesText(PlainBoardBytes(frameCount));
}
