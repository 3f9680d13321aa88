/*
 * Bounds the size of export text. SizeText and ExportTooLargeText name the limit. TextStart
 * appends pieces until a line or byte cap is met and then marks itself cut, ignoring every later
 * piece. StartOf runs one TextStart over a whole text.
 */
#include "ExportBound.h"

#include "GroupedNumber.h"

namespace {

constexpr std::size_t KiB = 1024;
constexpr std::size_t MiB = 1024 * KiB;

bool ContinuesCharacter(char c)
{
    // UTF-8 continuation bytes have 10 as their top two bits.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

std::string SizeText(std::size_t bytes)
{
    // Only exact multiples take a larger unit: 3 145 728 bytes read as 3 MiB, but 1536 bytes stay
    // in bytes.
    if (bytes >= MiB && bytes % MiB == 0)
        return GroupedNumber(bytes / MiB) + " MiB";
    if (bytes >= KiB && bytes % KiB == 0)
        return GroupedNumber(bytes / KiB) + " KiB";
    return GroupedNumber(bytes) + " Byte";
}

std::string ExportTooLargeText(std::size_t mostBytes)
{
    return "Der Export wäre größer als " + SizeText(mostBytes) +
           " und wird nicht geschrieben; so viel nimmt kein Programm der Platine auf.";
}

TextStart::TextStart(std::size_t mostLines, std::size_t mostBytes, std::stop_token stop)
    : linesLeft_(mostLines), mostBytes_(mostBytes), stop_(std::move(stop))
{
}

TextStart& TextStart::operator+=(std::string_view piece)
{
    if (start_.cut || piece.empty())
        return *this;
    // The last allowed line end came in an earlier piece, so any further non-empty text counts as
    // cut.
    if (linesLeft_ == 0) {
        start_.cut = true;
        return *this;
    }
    std::size_t taken = 0;
    // Stops before the first byte past mostBytes, or just after the line end that uses up the last
    // line.
    for (; taken < piece.size(); ++taken) {
        if (start_.text.size() + taken == mostBytes_)
            break;
        if (piece[taken] == '\n' && --linesLeft_ == 0) {
            ++taken;
            break;
        }
    }
    const bool full = start_.text.size() + taken == mostBytes_;
    // Only for a cut by bytes, backs off until the first byte left out is not a continuation byte.
    // A two-byte character whose first byte alone would fit is then dropped whole.
    if (taken < piece.size() && full && linesLeft_ > 0) {
        while (taken > 0 && ContinuesCharacter(piece[taken]))
            --taken;
    }
    start_.text.append(piece.substr(0, taken));
    if (taken < piece.size())
        start_.cut = true;
    return *this;
}

ExportStart StartOf(std::string_view text, std::size_t mostLines, std::size_t mostBytes)
{
    TextStart start(mostLines, mostBytes);
    start += text;
    return std::move(start).Taken();
}
