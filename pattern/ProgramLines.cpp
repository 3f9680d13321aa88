/*
 * Turns the pattern into column words with ColumnWordsOf and appends one "Leds(n) =" line per
 * column with its word from NumberText, reserving 20 bytes a line ahead.
 */
#include "ProgramLines.h"

#include "Encoding.h"
#include "NumberText.h"

std::string BuildProgramLines(const LedPattern& pattern)
{
    const ColumnWords words = ColumnWordsOf(pattern);
    // Appended piece by piece: a sequence's export builds this 10 000 times.
    std::string lines;
    lines.reserve(ColumnCount * 20);
    for (int column = 1; column <= ColumnCount; ++column) {
        lines.append("Leds(").append(std::to_string(column)).append(") =").append(NumberText(words[column - 1]));
        if (column < ColumnCount)
            lines.append("\r\n");
    }
    return lines;
}
