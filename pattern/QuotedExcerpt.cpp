#include "QuotedExcerpt.h"

#include "GroupedNumber.h"

#include <cstdio>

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

// The code point of a well-formed character of two or three bytes.
char32_t CodePointOf(std::string_view character)
{
    const auto byte = [&character](std::size_t at) { return char32_t(static_cast<unsigned char>(character[at])); };
    if (character.size() == 2)
        return (byte(0) & 0x1F) << 6 | (byte(1) & 0x3F);
    return (byte(0) & 0x0F) << 12 | (byte(1) & 0x3F) << 6 | (byte(2) & 0x3F);
}

// The marks, embeddings, overrides and isolates that reorder the text after
// them: shown as they are, "muster\u202eDEL.exe" would read "musterexe.LED".
bool IsDirectionControl(char32_t code)
{
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

// A control character (C0, DEL, C1 or one of direction) or a byte that
// starts no character, written out; empty for any other character.
std::string EscapeOf(std::string_view character)
{
    const auto lead = static_cast<unsigned char>(character[0]);
    char escape[8] = {};
    if (lead == 0)
        return "\\0";
    if (character.size() == 1 && (lead < 0x20 || lead >= 0x7F)) {
        std::snprintf(escape, sizeof escape, "\\x%02x", lead);
    } else if (character.size() == 2 || character.size() == 3) {
        const char32_t code = CodePointOf(character);
        if ((code >= 0x80 && code < 0xA0) || IsDirectionControl(code))
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(code));
    }
    return escape;
}

} // namespace

std::size_t CharacterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size(); at += CharacterLength(text, at))
        ++count;
    return count;
}

std::string VisibleText(std::string_view text)
{
    std::string visible;
    visible.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const std::string_view character = text.substr(at, CharacterLength(text, at));
        const std::string escape = EscapeOf(character);
        visible += escape.empty() ? character : std::string_view(escape);
        at += character.size();
    }
    return visible;
}

std::string QuotedExcerpt(std::string_view text)
{
    const std::size_t characters = CharacterCount(text);
    if (characters <= QuotedWholeUpTo)
        return VisibleText(text);
    std::size_t startBytes = 0;
    for (std::size_t kept = 0; kept < QuotedStart; ++kept)
        startBytes += CharacterLength(text, startBytes);
    return VisibleText(text.substr(0, startBytes)) + "… (" + GroupedNumber(characters) + " Zeichen)";
}
