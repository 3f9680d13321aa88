/*
 * Reads every program line once, top to bottom, collecting one word per column into
 * ParsedProgramLines. The first faulty line or conflicting column ends the parse with a refusal
 * naming that line. WithParsedColumns then writes the collected words onto a pattern.
 */
#include "ParseProgramLines.h"

#include "ProgramLine.h"
#include "SplitLines.h"
#include "GroupedNumber.h"

#include <vector>

namespace {

ParsedProgramLines Refused(int lineNumber, std::string_view line, const std::string& reason)
{
    ParsedProgramLines refused;
    refused.failedLine = lineNumber;
    refused.failedText = std::string(line);
    refused.message = LineFaultMessage(lineNumber, line, reason);
    return refused;
}

} // namespace

ParsedProgramLines ParseProgramLines(std::string_view text)
{
    ParsedProgramLines parsed;
    // Holds the line that first named each column, which is quoted when a later line gives that
    // column a different word.
    std::array<int, ColumnCount> namedOnLine{};
    const std::vector<std::string_view> lines = SplitLines(text);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const int lineNumber = static_cast<int>(index + 1);
        const ProgramLine line = ReadProgramLine(lines[index]);
        if (!line.isProgramLine)
            continue;
        if (!line.fault.empty())
            return Refused(lineNumber, lines[index], line.fault);
        std::optional<ColumnWord>& word = parsed.words[line.column - 1];
        // Naming a column again with the same word is allowed; only a different word is refused.
        if (word && *word != line.word)
            return Refused(lineNumber, lines[index],
                           "Spalte " + GroupedNumber(line.column) + " steht schon in Zeile " +
                               GroupedNumber(namedOnLine[line.column - 1]) + " mit dem Wert " +
                               GroupedNumber(*word) + ".");
        if (!word)
            namedOnLine[line.column - 1] = lineNumber;
        word = line.word;
    }
    // Success needs at least one named column; otherwise failedLine stays 0 and only the message
    // is set.
    for (const std::optional<ColumnWord>& word : parsed.words)
        if (word) {
            parsed.ok = true;
            return parsed;
        }
    parsed.message = "Der Text enthält keine Programmzeile wie „Leds(1) = 0“.";
    return parsed;
}

LedPattern WithParsedColumns(const LedPattern& pattern, const ParsedProgramLines& lines)
{
    LedPattern result = pattern;
    for (int column = 1; column <= ColumnCount; ++column)
        if (const std::optional<ColumnWord>& word = lines.words[column - 1])
            SetColumnWord(result, column, *word);
    return result;
}
