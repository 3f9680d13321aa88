#pragma once

#include "ByteList.h"

#include <string>

// Why a file's lines, read as a pattern file, look like no pattern file:
// a NUL byte, a line that is neither empty nor starts with a number, or
// fewer than 24 or more than 25 lines. One German sentence for a person
// ("3 von 25 Zeilen sind keine Zahlen"), its parts parted by "; ", or empty
// when the lines look like those of a pattern file. Every file a pattern is
// saved to looks like one. The load itself stays as lenient as ever.
std::string PatternFileDoubt(const ByteList& lines);
