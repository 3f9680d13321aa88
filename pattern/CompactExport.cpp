/*
 * Writes a sequence as a compact C header and reads such a header back. DistinctFramesOf folds
 * frames whose LEDs match into one row of column words and gives each frame that row's number.
 * CompactExportText prints the two counts and three arrays from that. ReadCompactExport finds the
 * same defines and declarations by their exact text, parses each initialiser with ArrayRows and
 * rebuilds the frames. Writer and reader share the name constants, so changing one spelling
 * changes both sides.
 */
#include "CompactExport.h"

#include "BoardBytes.h"
#include "DecimalUpTo.h"
#include "GroupedNumber.h"

#include <cctype>
#include <map>
#include <optional>

namespace {

constexpr std::string_view End = "\r\n";

// The reader looks for each of these texts literally: the defines with a space after them, and the
// arrays by their whole declaration up to the closing bracket. A header must spell them exactly as
// written here.
constexpr std::string_view FrameCountName = "ZELVAN_FRAME_COUNT";
constexpr std::string_view DistinctCountName = "ZELVAN_DISTINCT_COUNT";
// As each array is declared; its name alone also stands in the comment.
constexpr std::string_view DistinctDeclared = "zelvan_distinct_frames[ZELVAN_DISTINCT_COUNT][ZELVAN_COLUMN_COUNT]";
constexpr std::string_view IndexDeclared = "zelvan_frame_index[ZELVAN_FRAME_COUNT]";
constexpr std::string_view DurationsDeclared = "zelvan_durations_ms[ZELVAN_FRAME_COUNT]";


// Column words as decimal numbers separated by ", ", e.g. 3, 0 and 1023 give "3, 0, 1023", with no
// trailing comma; the caller adds the braces.
std::string Joined(const ColumnWords& words)
{
    std::string text;
    for (std::size_t column = 0; column < words.size(); ++column) {
        if (column > 0)
            text += ", ";
        text += std::to_string(words[column]);
    }
    return text;
}

void Line(std::string& text, std::string_view line)
{
    text += line;
    text += End;
}

// The number after "#define NAME ", up to `largest`.
std::optional<unsigned> Defined(std::string_view text, std::string_view name, unsigned largest)
{
    // The space after the name stops a longer name that begins the same way from matching. Only
    // the first occurrence counts, and anything but a digit right after the space gives nothing.
    const std::string define = "#define " + std::string(name) + ' ';
    const std::size_t at = text.find(define);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::size_t from = at + define.size();
    std::size_t to = from;
    while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to])))
        ++to;
    if (to == from)
        return std::nullopt;
    // DecimalUpTo refuses a value above `largest`, so an overlong or too large count gives nothing
    // instead of wrapping.
    return DecimalUpTo(text.substr(from, to - from), largest);
}

// The numbers of an array's initialiser, a row for each inner pair of
// braces, or a single row for a flat array; nothing when the initialiser
// holds anything else than numbers, commas, braces and blanks.
std::optional<std::vector<std::vector<unsigned>>> ArrayRows(std::string_view text, std::string_view declared,
                                                            bool nested)
{
    const std::size_t named = text.find(declared);
    if (named == std::string_view::npos)
        return std::nullopt;
    // The initialiser's brace must come after an '=' that follows the declaration; words between
    // them, such as PROGMEM, are passed over.
    const std::size_t assigned = text.find('=', named + declared.size());
    const std::size_t opened = text.find('{', named + declared.size());
    if (assigned == std::string_view::npos || opened == std::string_view::npos || opened < assigned)
        return std::nullopt;
    std::vector<std::vector<unsigned>> rows;
    // A flat array collects into one row opened here, so its callers can use front(). A nested
    // array opens a row at each inner brace instead, and "{}" then gives no rows.
    if (!nested)
        rows.emplace_back();
    // depth counts the open braces, starting after the outer one. Numbers are taken only at depth
    // 2 when nested and at depth 1 when flat, e.g. "{ {1, 2}, {3}, }" nested gives [[1, 2], [3]].
    int depth = 1;
    for (std::size_t at = opened + 1; at < text.size();) {
        const char c = text[at];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            std::size_t to = at;
            while (to < text.size() && std::isdigit(static_cast<unsigned char>(text[to])))
                ++to;
            const std::optional<unsigned> number = DecimalUpTo(text.substr(at, to - at), 65535);
            if (!number || depth != (nested ? 2 : 1))
                return std::nullopt;
            rows.back().push_back(*number);
            at = to;
            continue;
        }
        if (c == '{') {
            if (!nested || depth != 1)
                return std::nullopt;
            ++depth;
            rows.emplace_back();
        } else if (c == '}') {
            // The outer closing brace ends the initialiser; nothing after it is looked at. A text
            // that ends before that brace falls through to nothing.
            if (--depth == 0)
                return rows;
        } else if (c != ',' && !std::isspace(static_cast<unsigned char>(c))) {
            return std::nullopt;
        }
        ++at;
    }
    return std::nullopt;
}

// A read with no frames and the message, so ok() is false.
CompactRead Fault(std::string fault)
{
    return CompactRead{{}, std::move(fault)};
}

} // namespace

bool IsBoardArray(ExportFormat format)
{
    return format == ExportFormat::CArray || format == ExportFormat::Arduino;
}

DistinctFrames DistinctFramesOf(const std::vector<SequenceFrame>& frames)
{
    // try_emplace adds words not seen before under the next number and otherwise finds the earlier
    // entry. So frames A, B, A give the words A, B and the index 0, 1, 0; durations play no part.
    DistinctFrames distinct;
    std::map<ColumnWords, std::size_t> numbers;
    distinct.index.reserve(frames.size());
    for (const SequenceFrame& frame : frames) {
        const ColumnWords words = ColumnWordsOf(frame.pattern);
        const auto [found, added] = numbers.try_emplace(words, distinct.words.size());
        if (added)
            distinct.words.push_back(words);
        distinct.index.push_back(found->second);
    }
    return distinct;
}

// C and C++ alike, as the plain header: fixed-width types from stdint.h, a
// trailing comma in a list, no name clash between the header's own names.
std::string CompactExportText(const Sequence& sequence, bool programMemory)
{
    const DistinctFrames distinct = DistinctFramesOf(sequence.frames);
    const std::string count = std::to_string(sequence.frames.size());
    const std::string distinctCount = std::to_string(distinct.words.size());
    // The index array narrows to uint8_t unless CompactIndexBytes asks for two bytes.
    const bool wideIndex = CompactIndexBytes(distinct.words.size()) == 2;
    const std::string indexType = wideIndex ? "uint16_t" : "uint8_t";
    const std::string memory = programMemory ? " PROGMEM" : "";
    std::string text;
    Line(text, "/* Dravik-Platine, kompakt. Bilder: " + count + ", verschiedene: " + distinctCount +
                   ". Je verschiedenes Bild die zwölf Spaltenwörter (Spalte 1 zuerst, Zeile r ist Bit r),"
                   " je Bild die Nummer seines verschiedenen Bildes (von 0) und seine Dauer in ms. */");
    if (programMemory)
        Line(text, std::string("/* Im Programmspeicher: lesen mit ") + (wideIndex ? "pgm_read_word" : "pgm_read_byte") +
                       "(&zelvan_frame_index[bild]), pgm_read_word(&zelvan_distinct_frames[nummer][spalte]) und"
                       " pgm_read_word(&zelvan_durations_ms[bild]). */");
    Line(text, "#ifndef ZELVAN_FRAMES_H");
    Line(text, "#define ZELVAN_FRAMES_H");
    Line(text, "");
    Line(text, "#include <stdint.h>");
    // On AVR boards PROGMEM comes from pgmspace.h; elsewhere it is defined empty, so the same
    // header still compiles.
    if (programMemory) {
        Line(text, "#if defined(__AVR__)");
        Line(text, "#include <avr/pgmspace.h>");
        Line(text, "#endif");
        Line(text, "#ifndef PROGMEM");
        Line(text, "#define PROGMEM");
        Line(text, "#endif");
    }
    Line(text, "");
    Line(text, "#define " + std::string(FrameCountName) + ' ' + count);
    Line(text, "#define " + std::string(DistinctCountName) + ' ' + distinctCount);
    Line(text, "#define ZELVAN_COLUMN_COUNT 12");
    Line(text, "");
    // PROGMEM goes between the declarator and " = {", where ArrayRows skips it on the way to the
    // brace.
    Line(text, "static const uint16_t " + std::string(DistinctDeclared) + memory + " = {");
    for (const ColumnWords& words : distinct.words)
        Line(text, "    {" + Joined(words) + "},");
    Line(text, "};");
    Line(text, "");
    Line(text, "static const " + indexType + ' ' + std::string(IndexDeclared) + memory + " = {");
    for (std::size_t number : distinct.index)
        Line(text, "    " + std::to_string(number) + ",");
    Line(text, "};");
    Line(text, "");
    Line(text, "static const uint16_t " + std::string(DurationsDeclared) + memory + " = {");
    for (const SequenceFrame& frame : sequence.frames)
        Line(text, "    " + std::to_string(frame.durationMs) + ",");
    Line(text, "};");
    Line(text, "");
    Line(text, "#endif");
    return text;
}

CompactRead ReadCompactExport(std::string_view text)
{
    // Both counts must be 1 to SequenceMaxFrames; DecimalUpTo refuses larger ones, and zero is
    // checked here.
    const std::optional<unsigned> count = Defined(text, FrameCountName, SequenceMaxFrames);
    const std::optional<unsigned> distinctCount = Defined(text, DistinctCountName, SequenceMaxFrames);
    if (!count || !distinctCount || *count == 0 || *distinctCount == 0)
        return Fault("Kein kompakter Export: Die Zahl der Bilder fehlt oder liegt nicht zwischen 1 und " +
                     GroupedNumber(SequenceMaxFrames) + ".");
    // The distinct frames are nested rows. The index and the durations are flat, so each holds
    // exactly one row, read through front().
    const auto distinct = ArrayRows(text, DistinctDeclared, true);
    const auto index = ArrayRows(text, IndexDeclared, false);
    const auto durations = ArrayRows(text, DurationsDeclared, false);
    if (!distinct || !index || !durations)
        return Fault("Kein kompakter Export: Die verschiedenen Bilder, ihre Nummern und die Dauern stehen nicht je "
                     "als Liste von Zahlen darin.");
    if (distinct->size() != *distinctCount || index->front().size() != *count || durations->front().size() != *count)
        return Fault("Die Listen des kompakten Exports sind nicht so lang, wie seine Zahlen der Bilder sagen.");

    std::vector<LedPattern> patterns;
    for (const std::vector<unsigned>& words : *distinct) {
        if (words.size() != ColumnCount)
            return Fault("Ein verschiedenes Bild hat nicht genau zwölf Spaltenwörter.");
        LedPattern pattern{};
        for (int column = 1; column <= ColumnCount; ++column) {
            // Words above ColumnWordMax are refused here rather than passed to SetColumnWord,
            // which would ignore their upper bits.
            if (words[column - 1] > ColumnWordMax)
                return Fault("Ein Spaltenwort ist größer als " + GroupedNumber(ColumnWordMax) + ".");
            SetColumnWord(pattern, column, words[column - 1]);
        }
        patterns.push_back(pattern);
    }
    CompactRead read;
    // Each frame checks its number against the distinct rows and its duration against the frame
    // limits, and the first fault ends the read. Rows that no frame refers to are accepted.
    for (std::size_t frame = 0; frame < *count; ++frame) {
        const unsigned number = index->front()[frame];
        const unsigned durationMs = durations->front()[frame];
        if (number >= patterns.size())
            return Fault("Die Nummer von Bild " + GroupedNumber(frame + 1) + " zeigt auf kein verschiedenes Bild.");
        if (durationMs < unsigned{FrameMinDurationMs} || durationMs > unsigned{FrameMaxDurationMs})
            return Fault(RefusalText(SequenceRefusal::DurationOutOfRange));
        read.frames.push_back(SequenceFrame{patterns[number], static_cast<int>(durationMs)});
    }
    return read;
}
