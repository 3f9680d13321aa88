#include "ExportFormats.h"

#include "Encoding.h"
#include "ExportBound.h"

#include <cctype>

namespace {

constexpr std::string_view End = "\r\n";

// No built-in format can pass the bound, so none needs to be refused: a
// frame writes at most its twelve program lines (16 bytes each at most) and
// the export line with every "{n}" and "{ms}" written out, some 2 000 bytes,
// and the header, footer and line ends add less than another frame.
constexpr std::size_t FrameMostBytes = 12 * 18 + ExportLineMaxBytes * 5 / 3 + 2;
static_assert((SequenceMaxFrames + 1) * FrameMostBytes * 2 < ExportMaxBytes);

bool SameLetters(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t at = 0; at < a.size(); ++at)
        if (std::tolower(static_cast<unsigned char>(a[at])) != std::tolower(static_cast<unsigned char>(b[at])))
            return false;
    return true;
}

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

std::string ByteListText(const Sequence& sequence)
{
    std::string text;
    for (std::size_t index = 0; index < sequence.frames.size(); ++index) {
        const SequenceFrame& frame = sequence.frames[index];
        text += "Bild " + std::to_string(index + 1) + ", " + std::to_string(frame.durationMs) + " ms:";
        for (ColumnWord word : ColumnWordsOf(frame.pattern))
            text += ' ' + std::to_string(LowByte(word)) + ' ' + std::to_string(HighPart(word));
        text += End;
    }
    return text;
}

// C and C++ alike: fixed-width words from stdint.h, a trailing comma in a
// list, no name clash between the header's own names.
std::string CHeader(const Sequence& sequence, bool programMemory)
{
    const std::string count = std::to_string(sequence.frames.size());
    const std::string memory = programMemory ? " PROGMEM" : "";
    std::string text;
    text += "/* Dravik-Platine, Bilder: " + count + ". Je Bild die zwölf Spaltenwörter (Spalte 1 zuerst, Zeile r"
            " ist Bit r) und seine Dauer in ms. */";
    text += End;
    if (programMemory) {
        text += "/* Im Programmspeicher: lesen mit pgm_read_word(&zelvan_frames[bild][spalte]). */";
        text += End;
    }
    text += "#ifndef ZELVAN_FRAMES_H";
    text += End;
    text += "#define ZELVAN_FRAMES_H";
    text += End;
    text += End;
    text += "#include <stdint.h>";
    text += End;
    if (programMemory) {
        text += "#if defined(__AVR__)";
        text += End;
        text += "#include <avr/pgmspace.h>";
        text += End;
        text += "#endif";
        text += End;
        text += "#ifndef PROGMEM";
        text += End;
        text += "#define PROGMEM";
        text += End;
        text += "#endif";
        text += End;
    }
    text += End;
    text += "#define ZELVAN_FRAME_COUNT " + count;
    text += End;
    text += "#define ZELVAN_COLUMN_COUNT 12";
    text += End;
    text += End;
    text += "static const uint16_t zelvan_frames[ZELVAN_FRAME_COUNT][ZELVAN_COLUMN_COUNT]" + memory + " = {";
    text += End;
    for (const SequenceFrame& frame : sequence.frames) {
        text += "    {" + Joined(ColumnWordsOf(frame.pattern)) + "},";
        text += End;
    }
    text += "};";
    text += End;
    text += End;
    text += "static const uint16_t zelvan_durations_ms[ZELVAN_FRAME_COUNT]" + memory + " = {";
    text += End;
    for (const SequenceFrame& frame : sequence.frames) {
        text += "    " + std::to_string(frame.durationMs) + ",";
        text += End;
    }
    text += "};";
    text += End;
    text += End;
    text += "#endif";
    text += End;
    return text;
}

// An expression, so that it can be evaluated or written after "frames = ".
std::string PythonText(const Sequence& sequence)
{
    std::string text = "# Dravik-Platine: je Bild die Dauer in ms und die zwölf Spaltenwörter (Spalte 1 zuerst)";
    text += End;
    text += "[";
    text += End;
    for (const SequenceFrame& frame : sequence.frames) {
        text += "    {\"ms\": " + std::to_string(frame.durationMs) + ", \"words\": [" +
                Joined(ColumnWordsOf(frame.pattern)) + "]},";
        text += End;
    }
    text += "]";
    text += End;
    return text;
}

std::string JsonText(const Sequence& sequence)
{
    std::string text = "{";
    text += End;
    text += "  \"columns\": 12,";
    text += End;
    text += "  \"rows\": 10,";
    text += End;
    text += "  \"frames\": [";
    text += End;
    for (std::size_t index = 0; index < sequence.frames.size(); ++index) {
        const SequenceFrame& frame = sequence.frames[index];
        text += "    {\"ms\": " + std::to_string(frame.durationMs) + ", \"words\": [" +
                Joined(ColumnWordsOf(frame.pattern)) + "]}";
        if (index + 1 < sequence.frames.size())
            text += ',';
        text += End;
    }
    text += "  ]";
    text += End;
    text += "}";
    text += End;
    return text;
}

} // namespace

std::string_view NameOf(ExportFormat format)
{
    for (const ExportFormatName& named : ExportFormatNames)
        if (named.format == format)
            return named.name;
    return {};
}

std::optional<ExportFormat> ExportFormatNamed(std::string_view name)
{
    for (const ExportFormatName& named : ExportFormatNames)
        if (SameLetters(named.name, name))
            return named.format;
    return std::nullopt;
}

std::string ExportText(ExportFormat format, const Sequence& sequence)
{
    switch (format) {
    case ExportFormat::ProgramLines:
        return SequenceProgramLines(sequence);
    case ExportFormat::ByteList:
        return ByteListText(sequence);
    case ExportFormat::CArray:
        return CHeader(sequence, false);
    case ExportFormat::Arduino:
        return CHeader(sequence, true);
    case ExportFormat::Python:
        return PythonText(sequence);
    case ExportFormat::Json:
        return JsonText(sequence);
    }
    return {};
}

Sequence FrameAlone(const Sequence& sequence, std::size_t index)
{
    Sequence alone;
    alone.frames = {sequence.frames.at(index)};
    alone.exportLine = sequence.exportLine;
    alone.exportTemplate = sequence.exportTemplate;
    return alone;
}
