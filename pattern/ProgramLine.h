#pragma once

#include "Encoding.h"

#include <string>
#include <string_view>

// One line of the board's program as an assignment to its array `Leds`:
//
//     Leds ( column ) = value [comment]
//
// A line is a program line when, after blanks and tabs, it starts with
// "Leds" (any letter case) and then, after blanks and tabs, "("; it is then
// sound only in the form above, blanks and tabs allowed around every part:
// column a whole decimal number 1 to 12, value a whole decimal number 0 to
// 1023 (digits only, leading zeros allowed, any length), and the comment
// starting with ' or with the word REM (any letter case, a blank or tab
// before it).
struct ProgramLine {
    bool isProgramLine = false;
    int column = 0;        // 1 to 12, when sound
    ColumnWord word = 0;   // when sound
    std::string fault;     // German, empty when the line is sound
};

ProgramLine ReadProgramLine(std::string_view line);

// "Zeile <number> („<line>“): <reason>", the line quoted as QuotedExcerpt
// gives it: a message box lays out its whole text, and a pasted line may run
// to megabytes.
std::string LineFaultMessage(int lineNumber, std::string_view line, std::string_view reason);
