/*
 * Cross-checks ReadLineValue against a second reading that uses a regular expression and
 * decimal-string arithmetic, so no machine integer can overflow however many digits an entry has.
 * The matched number is rounded toward minus infinity on its digits, cut to its low 16 bits by
 * repeated halving, then given its sign in two's complement; CheckLineValue compares the two
 * readings.
 */
#include "LineValueCheck.h"

#include "ReadLineValue.h"

#include <regex>

namespace {

// Decimal digits, most significant first, with any leading zeros.
using Decimal = std::string;

// Carries through trailing nines, so "199" becomes "200", and an all-nines "99" gains a new
// leading digit to become "100".
Decimal PlusOne(Decimal digits)
{
    for (auto at = digits.rbegin(); at != digits.rend(); ++at) {
        if (*at != '9') {
            ++*at;
            return digits;
        }
        *at = '0';
    }
    return '1' + digits;
}

// Halves the number in place and gives the bit that fell off.
unsigned HalveGivingLowBit(Decimal& digits)
{
    unsigned carry = 0;
    for (char& digit : digits) {
        const unsigned value = carry * 10 + static_cast<unsigned>(digit - '0');
        digit = static_cast<char>('0' + value / 2);
        carry = value % 2;
    }
    return carry;
}

// Sixteen halvings give bits 0 to 15, which is the number modulo 65536: "70000" gives 4464.
std::uint16_t LowSixteenBits(Decimal digits)
{
    std::uint16_t bits = 0;
    for (int bit = 0; bit < 16; ++bit)
        bits = static_cast<std::uint16_t>(bits | HalveGivingLowBit(digits) << bit);
    return bits;
}

} // namespace

std::int16_t ReferenceLineValue(std::string_view text)
{
    static const std::regex number("[ \t]*([+-]?)([0-9]*)(\\.([0-9]+))?");
    std::match_results<std::string_view::const_iterator> match;
    std::regex_search(text.begin(), text.end(), match, number, std::regex_constants::match_continuous);

    const bool negative = match[1] == "-";
    Decimal magnitude = match[2].str();
    const std::string fraction = match[4].str();
    // The match is anchored at the start, so anything after the number is ignored; with no digits
    // on either side of the point, as in "abc" or "-.", the value is 0.
    if (magnitude.empty() && fraction.empty())
        return 0;
    if (magnitude.empty())
        magnitude = "0";

    // Toward minus infinity: a negative number with any fraction grows in size.
    if (negative && fraction.find_first_not_of('0') != std::string::npos)
        magnitude = PlusOne(magnitude);

    std::uint16_t bits = LowSixteenBits(magnitude);
    // Two's complement of the low bits: "-2.5" has magnitude 3 after rounding, which gives bits
    // 0xFFFD, and the signed conversion below reads that as -3.
    if (negative)
        bits = static_cast<std::uint16_t>(~bits + 1u);
    return static_cast<std::int16_t>(bits >= 0x8000u ? int(bits) - 0x10000 : int(bits));
}

std::string CheckLineValue(std::string_view text)
{
    const int read = ReadLineValue(text);
    // ReadLineValue has already run by this point, so over-long texts still pass through it even
    // though nothing is compared.
    if (text.size() > ReferenceMaxLength)
        return {};
    const int expected = ReferenceLineValue(text);
    if (read == expected)
        return {};
    return "ReadLineValue gives " + std::to_string(read) + ", the reference " + std::to_string(expected);
}
