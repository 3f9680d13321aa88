#include "PrintLines.h"

#include "Encoding.h"
#include "FileReading.h"
#include "OutputFile.h"
#include "ProgramLines.h"

#include <cstdio>
#include <optional>

namespace {

// The lines to print, or nothing when the file cannot be read; then its
// message is on standard error.
std::optional<std::string> LinesOf(const QString& path)
{
    const FileRead read = ReadAnyFile(path, {});
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(read.message));
        return std::nullopt;
    }
    // Printed all the same, as the window loads it.
    if (!read.note.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(read.note));
    if (read.as != FileRead::As::Pattern)
        return SequenceProgramLines(read.sequence);
    return BuildProgramLines(DecodeByteList(read.byteList)) + "\r\n";
}

} // namespace

int PrintProgramLines(const QString& path, const QString& output)
{
    const std::optional<std::string> lines = LinesOf(path);
    if (!lines)
        return 1;
    return WriteOutput(*lines, output, "Die Programmzeilen konnten nicht ausgegeben werden.");
}
