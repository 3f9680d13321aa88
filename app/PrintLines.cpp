#include "PrintLines.h"

#include "Encoding.h"
#include "PatternFile.h"
#include "ProgramLines.h"

#include <cstdio>

int PrintProgramLines(const QString& path)
{
    const ReadOutcome read = ReadPatternFile(path);
    if (!read.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(read.message));
        return 1;
    }
    const std::string lines = BuildProgramLines(DecodeByteList(read.byteList)) + "\r\n";
    if (std::fwrite(lines.data(), 1, lines.size(), stdout) != lines.size() || std::fflush(stdout) != 0) {
        std::fputs("Die Programmzeilen konnten nicht ausgegeben werden.\n", stderr);
        return 1;
    }
    return 0;
}
