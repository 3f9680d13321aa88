#pragma once

#include "Sequence.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The forms the export writes a sequence in, each with every frame's
// duration in milliseconds, for the programs that play it. Every line ends
// with CR LF.
enum class ExportFormat {
    ProgramLines,  // the program lines of the sequence, as the clipboard gets them
    ByteList,      // per frame a line: its number, duration and 24 numbers as a .LED file holds them
    CArray,        // a C and C++ header: the column words, the durations, the frame count
    Arduino,       // the same with the words and durations in program memory
    Python,        // a module: `frames`, a list of frames, each its duration and its twelve words
    Json,          // the board's size and the frames, each its duration and its twelve words
};

struct ExportFormatName {
    ExportFormat format;
    std::string_view name;  // as the export dialog and the command line name it
};

inline constexpr std::array<ExportFormatName, 6> ExportFormatNames{{
    {ExportFormat::ProgramLines, "Programmzeilen"},
    {ExportFormat::ByteList, "Byte-Liste"},
    {ExportFormat::CArray, "C-Array"},
    {ExportFormat::Arduino, "Arduino"},
    {ExportFormat::Python, "Python"},
    {ExportFormat::Json, "JSON"},
}};

std::string_view NameOf(ExportFormat format);
// The format of that name, in any letter case.
std::optional<ExportFormat> ExportFormatNamed(std::string_view name);

// Each format is templates written in turn over the frames (see
// ExportTemplate.h): one for most, two for the C forms, which list all the
// words and then all the durations. The program lines follow the
// sequence's export line.
std::vector<ExportTemplate> BuiltInTemplates(ExportFormat format, std::string_view exportLine);

// The whole export, through BuiltInTemplates; never larger than
// ExportMaxBytes, whatever the sequence.
std::string ExportText(ExportFormat format, const Sequence& sequence);

struct BuiltInReading {
    ExportFormat format = ExportFormat::ProgramLines;
    std::vector<SequenceFrame> frames;  // 1 to SequenceMaxFrames
};

// The first built-in format, in the order of ExportFormatNames, that reads
// the whole text back (ReadBackWithTemplates), with its frames. The program
// lines are tried with `exportLine` after each frame, and only when it
// holds "{ms}".
std::optional<BuiltInReading> ReadBackBuiltIn(std::string_view text, std::string_view exportLine = {});

// The sequence of frame `index` alone, its export line and template kept:
// what the export of the current frame writes.
Sequence FrameAlone(const Sequence& sequence, std::size_t index);
