/*
 * Parses one line in order with a LineReader, from "Leds" and "(" through column, "=", value and
 * an optional comment, stopping at the first fault with a German message. A line failing before
 * "(" comes back as a default ProgramLine; after it, isProgramLine stays true even when a fault is
 * set.
 */
#include "ProgramLine.h"

#include "DecimalUpTo.h"
#include "GroupedNumber.h"
#include "LineReader.h"
#include "QuotedExcerpt.h"

#include <optional>

namespace {

std::string WordNotANumber()
{
    return "Der Wert ist keine ganze Zahl von 0 bis " + GroupedNumber(ColumnWordMax) + ".";
}

} // namespace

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
    // An empty column followed by ")" or by the end, as in "Leds()" or "Leds(", counts as missing;
    // any other text falls to the next check.
    if (columnDigits.empty() && (closed || reader.AtEnd())) {
        read.fault = "Die Spalte fehlt.";
        return read;
    }
    if (!closed) {
        // Digits stopped by the end or "=", as in "Leds(3 = 5", only lack the ")"; any other
        // character, as in "Leds(3x) = 5", makes the column no number.
        read.fault = reader.AtEnd() || reader.Sees('=') ? "Nach der Spalte fehlt die schließende Klammer „)“."
                                                        : "Die Spalte ist keine ganze Zahl von 1 bis 12.";
        return read;
    }
    const std::optional<unsigned> column = DecimalUpTo(columnDigits, ColumnCount);
    // A column of 0 gets the same message as one that DecimalUpTo refuses.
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
    // Whether a blank followed the value goes to AtCommentOrEnd, which decides from it whether a
    // comment may start there.
    const bool blankAfterValue = reader.SkipBlanks();
    if (valueDigits.empty()) {
        // With no digits at all, a comment or the end right after "=" means a missing value, while
        // anything else is a word that is no number.
        read.fault = reader.AtCommentOrEnd(true) ? "Nach dem Gleichheitszeichen fehlt der Wert."
                                                 : WordNotANumber();
        return read;
    }
    if (!reader.AtCommentOrEnd(blankAfterValue)) {
        read.fault = WordNotANumber();
        return read;
    }
    const std::optional<unsigned> word = DecimalUpTo(valueDigits, ColumnWordMax);
    if (!word) {
        read.fault = "Der Wert " + QuotedExcerpt(valueDigits) + " liegt nicht zwischen 0 und " + GroupedNumber(ColumnWordMax) + ".";
        return read;
    }
    read.word = *word;
    return read;
}

std::string LineFaultMessage(int lineNumber, std::string_view line, std::string_view reason)
{
    return "Zeile " + GroupedNumber(lineNumber) + " („" + QuotedExcerpt(line) + "“): " + std::string(reason);
}
