#include "ReadLineValue.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::int16_t ReadLineValue(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;

    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    // Whole part, kept modulo 2^16: only the low 16 bits survive anyway.
    std::uint16_t whole = 0;
    bool hasDigits = false;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        whole = static_cast<std::uint16_t>(whole * 10u + static_cast<unsigned>(text[at] - '0'));
        hasDigits = true;
    }

    bool hasFraction = false;
    if (at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1])) {
        for (++at; at < text.size() && IsDigit(text[at]); ++at) {
            hasFraction = hasFraction || text[at] != '0';
            hasDigits = true;
        }
    }

    if (!hasDigits)
        return 0;

    // Rounding down: a negative number with a fraction goes one further from zero.
    std::uint16_t bits = whole;
    if (negative)
        bits = static_cast<std::uint16_t>(0u - bits - (hasFraction ? 1u : 0u));
    return static_cast<std::int16_t>(bits);
}
