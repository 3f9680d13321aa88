#include "ParseProgramLines.h"

#include "DecimalUpTo.h"
#include "QuotedExcerpt.h"
#include "SplitLines.h"

#include <vector>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordChar(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Walks through one line from left to right.
class LineReader {
public:
    explicit LineReader(std::string_view line) : line_(line) {}

    // Gives whether any blank was passed over.
    bool SkipBlanks()
    {
        const std::size_t start = at_;
        while (at_ < line_.size() && IsBlank(line_[at_]))
            ++at_;
        return at_ > start;
    }
    bool AtEnd() const { return at_ == line_.size(); }
    bool Sees(char c) const { return !AtEnd() && line_[at_] == c; }
    bool Take(char c)
    {
        if (!Sees(c))
            return false;
        ++at_;
        return true;
    }
    // `word` in lower case; the line's letters in any case.
    bool TakeCaseless(std::string_view word)
    {
        if (line_.size() - at_ < word.size())
            return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (Lower(line_[at_ + i]) != word[i])
                return false;
        at_ += word.size();
        return true;
    }
    std::string_view Digits()
    {
        const std::size_t start = at_;
        while (at_ < line_.size() && IsDigit(line_[at_]))
            ++at_;
        return line_.substr(start, at_ - start);
    }
    // A comment, or nothing, runs to the end of the line. `afterBlank`: the
    // word REM needs a blank before it to stand apart from the value.
    bool AtCommentOrEnd(bool afterBlank)
    {
        if (AtEnd() || Take('\''))
            return true;
        return afterBlank && TakeCaseless("rem") && (AtEnd() || !IsWordChar(line_[at_]));
    }

private:
    std::string_view line_;
    std::size_t at_ = 0;
};

struct ProgramLine {
    bool isProgramLine = false;
    int column = 0;
    ColumnWord word = 0;
    std::string fault;  // German, empty when the line is sound
};

ProgramLine ReadProgramLine(std::string_view line)
{
    LineReader reader(line);
    reader.SkipBlanks();
    if (!reader.TakeCaseless("leds"))
        return {};
    reader.SkipBlanks();
    if (!reader.Take('('))
        return {};

    ProgramLine read;
    read.isProgramLine = true;
    reader.SkipBlanks();
    const std::string_view columnDigits = reader.Digits();
    reader.SkipBlanks();
    const bool closed = reader.Take(')');
    if (columnDigits.empty() && (closed || reader.AtEnd())) {
        read.fault = "Die Spalte fehlt.";
        return read;
    }
    if (!closed) {
        read.fault = reader.AtEnd() || reader.Sees('=') ? "Nach der Spalte fehlt die schließende Klammer „)“."
                                                        : "Die Spalte ist keine ganze Zahl von 1 bis 12.";
        return read;
    }
    const std::optional<unsigned> column = DecimalUpTo(columnDigits, ColumnCount);
    if (!column || *column == 0) {
        read.fault = "Die Spalte " + QuotedExcerpt(columnDigits) + " liegt nicht zwischen 1 und 12.";
        return read;
    }
    read.column = static_cast<int>(*column);

    reader.SkipBlanks();
    if (!reader.Take('=')) {
        read.fault = "Nach „Leds(" + std::to_string(read.column) + ")“ fehlt das Gleichheitszeichen „=“.";
        return read;
    }
    reader.SkipBlanks();
    const std::string_view valueDigits = reader.Digits();
    const bool blankAfterValue = reader.SkipBlanks();
    if (valueDigits.empty()) {
        read.fault = reader.AtCommentOrEnd(true) ? "Nach dem Gleichheitszeichen fehlt der Wert."
                                                 : "Der Wert ist keine ganze Zahl von 0 bis 1023.";
        return read;
    }
    if (!reader.AtCommentOrEnd(blankAfterValue)) {
        read.fault = "Der Wert ist keine ganze Zahl von 0 bis 1023.";
        return read;
    }
    const std::optional<unsigned> word = DecimalUpTo(valueDigits, 3 * 256 + 255);
    if (!word) {
        read.fault = "Der Wert " + QuotedExcerpt(valueDigits) + " liegt nicht zwischen 0 und 1023.";
        return read;
    }
    read.word = *word;
    return read;
}

ParsedProgramLines Refused(int lineNumber, std::string_view line, const std::string& reason)
{
    ParsedProgramLines refused;
    refused.failedLine = lineNumber;
    refused.failedText = std::string(line);
    // Quoted short: a message box lays out its whole text, and a pasted line
    // may run to megabytes.
    refused.message = "Zeile " + std::to_string(lineNumber) + " („" + QuotedExcerpt(line) + "“): " + reason;
    return refused;
}

} // namespace

ParsedProgramLines ParseProgramLines(std::string_view text)
{
    ParsedProgramLines parsed;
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
        if (word && *word != line.word)
            return Refused(lineNumber, lines[index],
                           "Spalte " + std::to_string(line.column) + " steht schon in Zeile " +
                               std::to_string(namedOnLine[line.column - 1]) + " mit dem Wert " +
                               std::to_string(*word) + ".");
        if (!word)
            namedOnLine[line.column - 1] = lineNumber;
        word = line.word;
    }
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
