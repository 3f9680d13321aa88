#pragma once

#include "BoardProgram.h"

#include <optional>
#include <string>

// A second reading of a pause line, written apart from the board program's
// reader with regular expressions: the line as the export line (blanks at
// its ends not looked at, a run of blanks for any run, digits for "{ms}" and
// "{n}" as far as digits go, every "{ms}" the same number), then Waitms N,
// Wait N, Delay N (any letter case), then delay(N) and sleep_ms(N) (of time
// or utime too), each with an optional semicolon; each followed by blanks
// and a comment (', #, // or REM after a blank) or nothing.
struct ReferencePauseReading {
    PauseForm form;
    int durationMs;  // within the frame's limits

    bool operator==(const ReferencePauseReading&) const = default;
};

std::optional<ReferencePauseReading> ReferencePause(const std::string& line, const std::string& exportLine);
