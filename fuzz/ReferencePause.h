#pragma once

#include "BoardProgram.h"

#include <optional>
#include <regex>
#include <string>

// A second reading of pause lines, written apart from the board program's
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

class ReferencePauses {
public:
    explicit ReferencePauses(const std::string& exportLine);

    std::optional<ReferencePauseReading> Read(const std::string& line) const;

private:
    std::optional<std::regex> exportLine_;  // none without "{ms}"
    int durations_ = 0;                     // its groups of "{ms}", the first ones
};
