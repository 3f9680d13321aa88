#pragma once

#include "Encoding.h"
#include "Sequence.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A program for the board (a loop of `Leds(1) = …` blocks and pauses,
// written by hand or by another tool) read back into frames, as the board
// runs it: the array `Leds` keeps each column's word until a line assigns it
// again, and each pause ends a frame of its duration, showing the array as
// it stands. The array starts all off.
//
// The text is split into lines as SplitLines splits it. Each line is, in
// this order:
// - an assignment: a program line as ReadProgramLine reads it; an unsound
//   one refuses the whole program, naming the line. A column assigned twice
//   before a pause takes the later word.
// - a pause, after any blanks and tabs, in one of the forms of PauseForm,
//   followed by blanks and tabs and then the line's end or a comment (',
//   //, # or the word REM). Its duration held to the frame's limits.
// - passed over: any other line (other code, blank lines, comments).
//
// A program with assignments but no pause is one frame of the default
// duration, as pasted program lines are. Refused: a program without any
// assignment, and one of more than SequenceMaxFrames frames. Assignments
// after the last pause show in no frame, and count as passed over.

enum class PauseForm {
    ExportLine,  // the sequence's export line, a number of milliseconds for each "{ms}" and any for "{n}"
    Waitms,      // Waitms N      (letters in any case)
    Wait,        // Wait N        (seconds; letters in any case)
    Delay,       // Delay N       (letters in any case)
    DelayCall,   // delay(N);     (the semicolon may be missing)
    SleepMs,     // sleep_ms(N)   (also time.sleep_ms and utime.sleep_ms; a semicolon may follow)
};

enum class LineEnd { None, CrLf, Lf, Cr };

// Where a piece of the program stands: line numbers count from 1.
struct ProgramAssignment {
    int line = 0;
    int column = 0;  // 1 to 12
    ColumnWord word = 0;

    bool operator==(const ProgramAssignment&) const = default;
};

// The assignments before one pause (or after the last), in their order;
// lines passed over may stand between them. Empty where two pauses follow
// one another.
struct ProgramBlock {
    std::vector<ProgramAssignment> assignments;
    std::string indentation;         // of its first assignment line
    LineEnd lineEnd = LineEnd::None; // after its last assignment line

    bool operator==(const ProgramBlock&) const = default;
};

struct ProgramPause {
    int line = 0;
    PauseForm form = PauseForm::Waitms;
    std::string indentation;
    LineEnd lineEnd = LineEnd::None;
    int durationMs = FrameDefaultDurationMs;  // as the frame has it, within the limits

    bool operator==(const ProgramPause&) const = default;
};

struct BoardProgram {
    bool ok = false;
    std::vector<SequenceFrame> frames;  // 1 to SequenceMaxFrames, when ok
    // Lines that are neither an assignment nor a pause, and the assignments
    // after the last pause.
    std::size_t linesPassedOver = 0;
    // Block i ends with pause i and gives frame i; one more block holds the
    // assignments after the last pause, if any. Without a pause, the one
    // block gives the one frame and there is no pause.
    std::vector<ProgramBlock> blocks;
    std::vector<ProgramPause> pauses;
    LineEnd lineEnd = LineEnd::None;  // the text's first line end, if any

    // On failure: the line number (from 1; 0 when no single line is at
    // fault), that line's text without its line end, and a German message
    // (UTF-8) naming both, as ParseProgramLines gives them.
    int failedLine = 0;
    std::string failedText;
    std::string message;
};

// `exportLine`: the sequence's "Zeile nach jedem Bild"; one without "{ms}"
// says no duration and is no pause form. Its leading and trailing blanks
// are not looked at, a run of blanks and tabs in it stands for any such
// run, and the digits for a placeholder run as far as digits go; every
// "{ms}" of one line must give the same number.
BoardProgram ReadBoardProgram(std::string_view text, std::string_view exportLine);
