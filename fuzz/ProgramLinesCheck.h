#pragma once

#include <string>
#include <string_view>

// Takes any text, as a person might paste it, through ParseProgramLines and
// checks what must hold for any text:
// - the outcome agrees with a second reading written apart from the parser
//   (regular expressions over lines split another way): the same words, or a
//   refusal at the same line, with a message that names the line and its text;
// - a text that is taken names at least one column, every word at most 1023;
// - setting the named columns into a pattern leaves the other columns as they
//   were, and that pattern's own program lines read back to it in full.
// Lines longer than the second reading takes are read by the parser only.
// Empty when all holds; otherwise the first thing that did not, for a person.
std::string CheckProgramLinesText(std::string_view text);
