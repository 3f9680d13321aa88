#include "ProgramLines.h"

#include "Encoding.h"
#include "NumberText.h"

std::string BuildProgramLines(const LedPattern& pattern)
{
    const ColumnWords words = ColumnWordsOf(pattern);
    std::string lines;
    for (int column = 1; column <= ColumnCount; ++column) {
        lines += "Leds(" + std::to_string(column) + ") =" + NumberText(words[column - 1]);
        if (column < ColumnCount)
            lines += "\r\n";
    }
    return lines;
}
