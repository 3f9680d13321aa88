#include "PrintLines.h"

#include "Console.h"
#include "Encoding.h"
#include "PatternFile.h"
#include "ProgramLines.h"
#include "SequenceFile.h"

#include <cstdio>
#include <optional>

namespace {

// The lines to print, or nothing when the file cannot be read; then its
// message is on standard error.
std::optional<std::string> LinesOf(const QString& path)
{
    if (IsSequenceFileName(path)) {
        const SequenceReadOutcome read = ReadSequenceFile(path);
        if (!read.ok) {
            std::fprintf(stderr, "%s\n", qPrintable(read.message));
            return std::nullopt;
        }
        return SequenceProgramLines(read.sequence);
    }
    const ReadOutcome read = ReadPatternFile(path);
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(read.message));
        return std::nullopt;
    }
    // Printed all the same, as the window loads it.
    if (!read.note.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(read.note));
    return BuildProgramLines(DecodeByteList(read.byteList)) + "\r\n";
}

} // namespace

int PrintProgramLines(const QString& path)
{
    const std::optional<std::string> lines = LinesOf(path);
    if (!lines)
        return 1;
    return PrintToStandardOutput(*lines, "Die Programmzeilen konnten nicht ausgegeben werden.");
}
