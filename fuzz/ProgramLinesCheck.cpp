/*
 * Checks a pasted text three ways: the parser's outcome against a regular-expression reading of
 * the same lines, the outcome on its own, and a round trip of the parsed columns through a pattern
 * and its program lines. The comparison runs only when every line fits ReferenceMaxLength. The
 * other checks run for every text, and the first fault found is returned.
 */
#include "ProgramLinesCheck.h"

#include "LineValueCheck.h"
#include "ParseProgramLines.h"
#include "ProgramLines.h"
#include "QuotedExcerpt.h"
#include "ReferenceLines.h"

#include <array>
#include <regex>
#include <vector>

namespace {

// Decimal digits as a number when it is at most `largest`, else -1.
int DigitsUpTo(std::string digits, int largest)
{
    // Leading zeros go first, so "0007" reads as 7. Four significant digits reach at most 9999,
    // which keeps std::stoi within int: "00042" with largest 1023 gives 42, and "1024" gives -1.
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 4)
        return -1;
    const int value = digits.empty() ? 0 : std::stoi(digits);
    return value <= largest ? value : -1;
}

struct Expected {
    bool ok = false;
    int failedLine = 0;
    std::array<int, ColumnCount> words{};  // -1 where the text does not name the column
};

// Only lines that start, after blanks, with "leds(" in any case are read, and each must match
// soundLine in full. REM counts only after a blank and before no letter, digit or underscore, so
// "LEDS(3)=5 rem x" sets column 3 to 5 while "leds(3)=5 remark" is refused.
Expected ReferenceReading(const std::vector<std::string>& lines)
{
    constexpr auto flags = std::regex::ECMAScript | std::regex::icase;
    static const std::regex programLine("[ \t]*leds[ \t]*\\(.*", flags);
    static const std::regex soundLine(
        "[ \t]*leds[ \t]*\\([ \t]*([0-9]+)[ \t]*\\)[ \t]*=[ \t]*([0-9]+)([ \t]*'.*|[ \t]+rem([^a-z0-9_].*)?|[ \t]*)",
        flags);

    Expected expected;
    expected.words.fill(-1);
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (!std::regex_match(line, programLine))
            continue;
        // Set before the tests, so each early return names this line.
        expected.failedLine = static_cast<int>(index + 1);
        std::smatch match;
        if (!std::regex_match(line, match, soundLine))
            return expected;
        // "0" gives 0 and anything above ColumnCount gives -1, and both fail column < 1, so one
        // test refuses both.
        const int column = DigitsUpTo(match[1].str(), ColumnCount);
        const int word = DigitsUpTo(match[2].str(), 1023);
        if (column < 1 || word < 0)
            return expected;
        // Leds(2)=7 twice is taken; Leds(2)=7 and then Leds(2)=8 is refused at the second line.
        if (expected.words[column - 1] >= 0 && expected.words[column - 1] != word)
            return expected;
        expected.words[column - 1] = word;
    }
    expected.failedLine = 0;
    for (int word : expected.words)
        expected.ok = expected.ok || word >= 0;
    return expected;
}

bool FitsReference(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        if (line.size() > ReferenceMaxLength)
            return false;
    return true;
}

// Two refusals are compared by line, not by message; an unnamed column counts as -1 on both sides.
std::string CheckAgainstReference(const ParsedProgramLines& parsed, const Expected& expected)
{
    if (parsed.ok != expected.ok || parsed.failedLine != expected.failedLine)
        return "the parser " + std::string(parsed.ok ? "takes" : "refuses") + " the text (line " +
               std::to_string(parsed.failedLine) + "), the reference " + (expected.ok ? "takes" : "refuses") +
               " it (line " + std::to_string(expected.failedLine) + ")";
    if (!parsed.ok)
        return {};
    for (int column = 1; column <= ColumnCount; ++column) {
        const std::optional<ColumnWord>& word = parsed.words[column - 1];
        if ((word ? int(*word) : -1) != expected.words[column - 1])
            return "column " + std::to_string(column) + " has another word than the reference reads";
    }
    return {};
}

std::string CheckOutcome(const ParsedProgramLines& parsed, const std::vector<std::string>& lines)
{
    if (parsed.ok) {
        if (parsed.failedLine != 0 || !parsed.message.empty())
            return "a text that is taken carries a failure";
        bool named = false;
        for (const std::optional<ColumnWord>& word : parsed.words) {
            named = named || word.has_value();
            if (word && *word > 1023)
                return "a word above 1023";
        }
        return named ? std::string() : "a text that is taken names no column";
    }
    if (parsed.message.empty())
        return "a refusal without a message";
    // Two quotes of at most 60 characters of 4 bytes, and the words around them.
    if (parsed.message.size() > 1000)
        return "a refusal's message of " + std::to_string(parsed.message.size()) + " bytes";
    if (parsed.failedLine < 0 || parsed.failedLine > static_cast<int>(lines.size()))
        return "the refused line " + std::to_string(parsed.failedLine) + " is not among the " +
               std::to_string(lines.size()) + " lines";
    if (parsed.failedLine == 0)
        return parsed.failedText.empty() ? std::string() : "a refusal without a line carries a line's text";
    const std::string& line = lines[parsed.failedLine - 1];
    if (parsed.failedText != line)
        return "the refusal gives another text than its line's";
    // rfind at 0 is a prefix test; the excerpt is built from the reference's split line, not the
    // parser's.
    if (parsed.message.rfind("Zeile " + std::to_string(parsed.failedLine) + " („" + QuotedExcerpt(line) + "“): ", 0) != 0)
        return "the message does not start with the line's number and text";
    return {};
}

// Any pattern, here one that the text itself picks, so both values of every LED occur.
LedPattern BasePattern(std::string_view text)
{
    // Each byte's low bit flips the LED at its position modulo LedCount, with != on bools acting
    // as exclusive or. "ab" turns LED 0 on, as 0x61 is odd, and leaves LED 1 off; a longer text
    // wraps round and flips again.
    LedPattern pattern{};
    for (std::size_t at = 0; at < text.size(); ++at)
        pattern[at % LedCount] = pattern[at % LedCount] != ((static_cast<unsigned char>(text[at]) & 1u) != 0);
    return pattern;
}

// Runs for refused texts too and reads parsed.words as they stand: a named column must hold its
// parsed word, and every other column the base pattern's word.
std::string CheckSetColumns(const ParsedProgramLines& parsed, std::string_view text)
{
    const LedPattern base = BasePattern(text);
    const LedPattern set = WithParsedColumns(base, parsed);
    const ColumnWords baseWords = ColumnWordsOf(base);
    const ColumnWords setWords = ColumnWordsOf(set);
    for (int column = 1; column <= ColumnCount; ++column) {
        const std::optional<ColumnWord>& word = parsed.words[column - 1];
        if (setWords[column - 1] != (word ? *word : baseWords[column - 1]))
            return "column " + std::to_string(column) + " does not hold the word it should after setting";
    }

    const ParsedProgramLines reread = ParseProgramLines(BuildProgramLines(set));
    if (!reread.ok)
        return "the program lines of the set pattern are refused: " + reread.message;
    for (const std::optional<ColumnWord>& word : reread.words)
        if (!word)
            return "the program lines of the set pattern do not name every column";
    // The reread lines, laid over an all-off pattern, must give the set pattern back, so those
    // lines must carry every LED.
    if (WithParsedColumns(LedPattern{}, reread) != set)
        return "the program lines of the set pattern read back to another pattern";
    return {};
}

} // namespace

std::string CheckProgramLinesText(std::string_view text)
{
    const ParsedProgramLines parsed = ParseProgramLines(text);
    const std::vector<std::string> lines = ReferenceLines(text);
    if (FitsReference(lines))
        if (std::string fault = CheckAgainstReference(parsed, ReferenceReading(lines)); !fault.empty())
            return fault;
    // Both checks are evaluated into the list before either result is looked at, so both always
    // run; the first fault wins.
    for (std::string fault : {CheckOutcome(parsed, lines), CheckSetColumns(parsed, text)})
        if (!fault.empty())
            return fault;
    return {};
}
