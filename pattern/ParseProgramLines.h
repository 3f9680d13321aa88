#pragma once

#include "Encoding.h"
#include "LedPattern.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Program lines brought back from the board's program into the pattern.
//
// The text is split into lines at CR LF, a lone CR and a lone LF. Each
// program line is read as ReadProgramLine reads it; every other line (other
// code, blank lines) is passed over. Refused: an unsound program line, a
// column named twice with different values, and a text without any program
// line.
struct ParsedProgramLines {
    bool ok = false;
    // Column c (1 to 12) at index c - 1: its word where the text names it.
    std::array<std::optional<ColumnWord>, ColumnCount> words{};
    // On failure: the line number (from 1; 0 when no single line is at fault), that line's
    // text without its line end, and a German message (UTF-8) naming both, the line
    // quoted as QuotedExcerpt gives it.
    int failedLine = 0;
    std::string failedText;
    std::string message;
};

ParsedProgramLines ParseProgramLines(std::string_view text);

// `pattern` with every column that the lines name set to its word (row r = bit r); the other
// columns keep their LEDs.
LedPattern WithParsedColumns(const LedPattern& pattern, const ParsedProgramLines& lines);
