#include "QuotedExcerpt.h"

namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of the character that starts at `at`.
std::size_t CharacterLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (text.size() - at < length)
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if (!IsContinuation(static_cast<unsigned char>(text[at + i])))
            return 1;
    return length;
}

// 200000 as "200.000", as German groups thousands.
std::string GroupedThousands(std::size_t number)
{
    std::string digits = std::to_string(number);
    for (std::size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, 1, '.');
    return digits;
}

} // namespace

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at))
        ++count;
    return count;
}

std::string QuotedExcerpt(std::string_view text)
{
    const std::size_t characters = CharacterCount(text);
    if (characters <= QuotedWholeUpTo)
        return std::string(text);
    std::size_t startBytes = 0;
    for (std::size_t kept = 0; kept < QuotedStart; ++kept)
        startBytes += CharacterLength(text, startBytes);
    return std::string(text.substr(0, startBytes)) + "… (" + GroupedThousands(characters) + " Zeichen)";
}
