#pragma once

#include "Sequence.h"

#include <string>
#include <string_view>
#include <vector>

// A sequence written into the board's program in place of the frames the
// program shows (as ReadBoardProgram reads them), so that the rest of the
// program stays as it was, byte for byte: the lines before the first block,
// the code between the blocks, and the lines after the last pause.
//
// One for one, where the program has one pause for each frame and each of
// its blocks assigns every column once: each assignment line gets its
// column's new word and each pause line its frame's duration, in place;
// the rest of those lines (letter case, blanks, a comment) and every other
// line, also between the lines of a block, stay as they are.
//
// Else the frames take the place of the span from the first block to the
// last pause (to the last assignment where the program has no pause; it then
// takes one frame only). Each frame is written as its twelve program lines,
// as BuildProgramLines writes them, with the indentation and the letter case
// of "Leds" of the program's first assignment line, and then its pause as
// the program's first pause line is written, with the frame's duration
// (and its number where the pause is the export line with "{n}"). The lines
// end as the program's first line does; the last keeps the end the last
// pause had. Blank lines and comment lines inside the span go with it; any
// other line there is code in the way, and nothing is written.
//
// The new program is read back before it is given: one that would show
// the board other frames (which no program read as above should give) is
// refused.
//
// A pause keeps its form and unit: "Wait N" counts whole seconds, so a frame
// whose duration is no whole number of seconds is refused there. A pause in
// the form of the export line is written as the export line gives it.
struct ProgramUpdate {
    bool ok = false;
    std::string text;         // the whole new program, when ok
    bool oneForOne = false;   // each block and pause kept where it stood

    // On refusal: the line of the program at fault (from 1; 0 when no
    // single line is), and a German message (UTF-8) that names it.
    int failedLine = 0;
    std::string message;
};

// `exportLine`: the sequence's, as ReadBoardProgram takes it. Linear in the
// size of the program and the number of frames.
ProgramUpdate UpdateProgram(std::string_view program, const std::vector<SequenceFrame>& frames,
                            std::string_view exportLine);
