/*
 * Collects each reason a list of lines does not look like a pattern file, in a fixed order: NUL
 * bytes, lines that are no number, then the line count. It joins them into one sentence for the
 * caller.
 */
#include "PatternFileDoubt.h"

#include "GroupedNumber.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace {

// Line counts from 24 to 25 raise no doubt.
constexpr std::size_t FewestLines = 24;
constexpr std::size_t MostLines = 25;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Empty, blanks only, or after blanks a number as ReadLineValue reads one.
bool LooksLikeEntry(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return true;
    std::string_view rest = line.substr(start);
    // An optional sign, then an optional dot, must be followed by a digit: "+.5" and "-7" pass,
    // while "-" and ".x" do not.
    if (rest.front() == '+' || rest.front() == '-')
        rest.remove_prefix(1);
    if (!rest.empty() && rest.front() == '.')
        rest.remove_prefix(1);
    return !rest.empty() && IsDigit(rest.front());
}

std::string Lines(std::size_t count)
{
    return GroupedNumber(count) + (count == 1 ? " Zeile" : " Zeilen");
}

} // namespace

std::string PatternFileDoubt(const ByteList& lines)
{
    std::vector<std::string> doubts;
    if (std::any_of(lines.begin(), lines.end(), [](const std::string& line) { return line.find('\0') != std::string::npos; }))
        doubts.push_back("die Datei enthält Nullbytes");
    const auto odd = static_cast<std::size_t>(
        std::count_if(lines.begin(), lines.end(), [](const std::string& line) { return !LooksLikeEntry(line); }));
    if (odd > 0)
        doubts.push_back(GroupedNumber(odd) + " von " + Lines(lines.size()) + (odd == 1 ? " ist keine Zahl" : " sind keine Zahlen"));
    // An empty file gets its own doubt in place of the line-count one.
    if (lines.empty())
        doubts.push_back("die Datei ist leer");
    else if (lines.size() < FewestLines || lines.size() > MostLines)
        doubts.push_back("die Datei hat " + Lines(lines.size()) + " statt 25");

    // The parts are joined by "; ", and with no doubt the result stays empty.
    std::string sentence;
    for (const std::string& doubt : doubts)
        sentence += (sentence.empty() ? "" : "; ") + doubt;
    // A sentence starts with a capital.
    if (!sentence.empty())
        sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
    return sentence;
}
