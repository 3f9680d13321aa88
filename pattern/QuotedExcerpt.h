#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text brought in from outside (a pasted line, the digits of a number), as a
// message quotes it. A short text is quoted whole; a longer one by its start,
// "…" and its length, so that a message stays readable, and quick to lay out,
// whatever was pasted. Both in UTF-8; the quote is shown as VisibleText.
std::string QuotedExcerpt(std::string_view text);

// The text with each control character and each byte that starts no
// character written out: \0 for NUL, \x1b for ESC, \x07 for BEL, \xe4 for
// a stray byte, \u009b for a C1 control, \u202e for the right-to-left
// override and likewise the other controls of the writing direction (U+061C,
// U+200E, U+200F, U+202A to U+202E, U+2066 to U+2069). A message that shows
// it is then whole (no NUL cuts it short), and the terminal or window showing
// it only shows it: no escape sequence retitles or clears it, and no
// direction control turns a name around.
std::string VisibleText(std::string_view text);

// Characters that QuotedExcerpt keeps whole, and those it keeps of a longer text.
inline constexpr std::size_t QuotedWholeUpTo = 60;
inline constexpr std::size_t QuotedStart = 40;

// The characters of UTF-8 text. A byte that starts no well-formed sequence
// counts as one character of its own, as a display shows it as one.
std::size_t CharacterCount(std::string_view text);
