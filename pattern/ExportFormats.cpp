/*
 * Builds each built-in export format as a chain of ExportTemplate and maps formats to and from
 * their names. ExportText writes a chain through ExportWithTemplates. ReadBackBuiltIn tries each
 * format's chain against a text in the order of ExportFormatNames, and the first one that reads
 * the whole text wins. The C forms use two templates: the first opens the include guard, lists the
 * words and closes its array, and the second lists the durations and closes the guard.
 */
#include "ExportFormats.h"

#include "ExportBound.h"
#include "TemplateExport.h"
#include "TemplateReadBack.h"

#include <cctype>

namespace {

// No built-in format can pass the bound, so none needs to be refused: a
// frame writes at most its twelve program lines (16 bytes each at most) and
// the export line with every "{n}" and "{ms}" written out, some 2 000 bytes,
// and the header, footer and line ends add less than another frame.
constexpr std::size_t FrameMostBytes = 12 * 18 + ExportLineMaxBytes * 5 / 3 + 2;
// 12 * 18 counts twelve program lines of 16 bytes plus CR LF each; the assertion fails the build
// if the bound reaches ExportMaxBytes.
static_assert((SequenceMaxFrames + 1) * FrameMostBytes * 2 < ExportMaxBytes);

// Compares byte by byte with tolower, so "json" matches "JSON"; texts of different lengths never
// match.
bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(a[at])) != std::tolower(static_cast<unsigned char>(b[at])))
            return false;
    return true;
}

// In a template "{{" and "}}" are literal braces: " = {{" writes " = {", and "    {{{words}}},"
// writes the words inside one pair of braces with a comma after them.
ExportTemplate CHeaderWords(bool programMemory)
{
    const std::string memory = programMemory ? " PROGMEM" : "";
    ExportTemplate words;
    words.beginning = {"/* Dravik-Platine, Bilder: {count}. Je Bild die zwölf Spaltenwörter (Spalte 1 zuerst, "
                       "Zeile r ist Bit r) und seine Dauer in ms. */"};
    if (programMemory)
        words.beginning.push_back("/* Im Programmspeicher: lesen mit pgm_read_word(&zelvan_frames[bild][spalte]). */");
    words.beginning.insert(words.beginning.end(), {"#ifndef ZELVAN_FRAMES_H", "#define ZELVAN_FRAMES_H", "",
                                                   "#include <stdint.h>"});
    if (programMemory)
        words.beginning.insert(words.beginning.end(), {"#if defined(__AVR__)", "#include <avr/pgmspace.h>", "#endif",
                                                       "#ifndef PROGMEM", "#define PROGMEM", "#endif"});
    words.beginning.insert(words.beginning.end(),
                           {"", "#define ZELVAN_FRAME_COUNT {count}", "#define ZELVAN_COLUMN_COUNT 12", "",
                            "static const uint16_t zelvan_frames[ZELVAN_FRAME_COUNT][ZELVAN_COLUMN_COUNT]" + memory +
                                " = {{"});
    words.frame = {"    {{{words}}},"};
    // The blank line after "};" separates the words array from the durations array that the second
    // template writes.
    words.end = {"}};", ""};
    return words;
}

ExportTemplate CHeaderDurations(bool programMemory)
{
    const std::string memory = programMemory ? " PROGMEM" : "";
    return {{"static const uint16_t zelvan_durations_ms[ZELVAN_FRAME_COUNT]" + memory + " = {{"},
            {"    {ms},"},
            {"}};", "", "#endif"}};
}

// Gives "Bild {n}, {ms} ms:" followed by the placeholders {b1} to {b24}, one space before each.
std::string ByteListFrame()
{
    std::string line = "Bild {n}, {ms} ms:";
    for (int number = 1; number <= 2 * ColumnCount; ++number)
        line += " {b" + std::to_string(number) + "}";
    return line;
}

} // namespace

std::string_view NameOf(ExportFormat format)
{
    for (const ExportFormatName& named : ExportFormatNames)
        if (named.format == format)
            return named.name;
    // A format missing from ExportFormatNames gets an empty name.
    return {};
}

std::optional<ExportFormat> ExportFormatNamed(std::string_view name)
{
    for (const ExportFormatName& named : ExportFormatNames)
        if (SameLetters(named.name, name))
            return named.format;
    return std::nullopt;
}

std::vector<ExportTemplate> BuiltInTemplates(ExportFormat format, std::string_view exportLine)
{
    switch (format) {
    case ExportFormat::ProgramLines:
        // An empty export line leaves only the blank line between two frames.
        if (exportLine.empty())
            return {{{}, {"{lines}", "{between}"}, {}}};
        // A non-empty export line becomes the frame block through TemplateOfExportLine.
        return {TemplateOfExportLine(exportLine)};
    case ExportFormat::ByteList:
        return {{{}, {ByteListFrame()}, {}}};
    case ExportFormat::CArray:
        return {CHeaderWords(false), CHeaderDurations(false)};
    case ExportFormat::Arduino:
        return {CHeaderWords(true), CHeaderDurations(true)};
    case ExportFormat::Python:
        return {{{"# Dravik-Platine: je Bild die Dauer in ms und die zwölf Spaltenwörter (Spalte 1 zuerst)",
                  "frames = ["},
                 {"    {{\"ms\": {ms}, \"words\": [{words}]}},"},
                 {"]"}}};
    case ExportFormat::Json:
        // {between:,} writes commas between frames only, since JSON allows no comma after the last
        // element; the Python list keeps its trailing comma.
        return {{{"{{", "  \"columns\": 12,", "  \"rows\": 10,", "  \"frames\": ["},
                 {"    {{\"ms\": {ms}, \"words\": [{words}]}}{between:,}"},
                 {"  ]", "}}"}}};
    }
    // A value outside the enumerators gets no templates.
    return {};
}

std::string ExportText(ExportFormat format, const Sequence& sequence)
{
    return ExportWithTemplates(BuiltInTemplates(format, sequence.exportLine), sequence.frames).text;
}

std::optional<BuiltInReading> ReadBackBuiltIn(std::string_view text, std::string_view exportLine)
{
    for (const ExportFormatName& named : ExportFormatNames) {
        const std::vector<ExportTemplate> chain = BuiltInTemplates(named.format, exportLine);
        // Program lines are skipped whenever ReadBackNote gives a note for their chain; every
        // other format is always tried.
        if (named.format == ExportFormat::ProgramLines && ReadBackNote(chain))
            continue;
        TemplateReading reading = ReadBackWithTemplates(chain, text);
        if (reading.ok)
            return BuiltInReading{named.format, std::move(reading.frames)};
    }
    return std::nullopt;
}

Sequence FrameAlone(const Sequence& sequence, std::size_t index)
{
    Sequence alone;
    // at() throws std::out_of_range for an index past the last frame.
    alone.frames = {sequence.frames.at(index)};
    alone.exportLine = sequence.exportLine;
    alone.exportTemplate = sequence.exportTemplate;
    return alone;
}
