#pragma once

#include <string>
#include <string_view>

// Takes any bytes as an export line and a board program (the bytes up to the
// first LF the export line, without a CR before the LF, the rest the program;
// without an LF, the whole the program and no export line) through
// ReadBoardProgram and checks what must hold for any program:
// - a refusal names a line of the program, quoting it as the message of its
//   assignment line, or the line of the pause beyond the last frame; or no
//   line, when the program has no assignment at all;
// - a program that is taken has 1 to 10 000 frames, each of a duration
//   within the frame's limits;
// - each block and pause stands where it says: its line an assignment of
//   that column and word or a pause of that duration, in the order of the
//   text, with the indentation and line end of its line; replaying the
//   blocks gives the frames, and every other line counts as passed over;
// - the frames, written as program lines with "Waitms {ms}" after each, read
//   back to the same frames, with that export line and with none;
// - other frames written into the program in place of its own (UpdateProgram)
//   read back as those frames, the lines before its first block and after
//   its last pause kept; or the writer refuses, saying why.
// Empty when all holds; otherwise the first thing that did not, for a person.
std::string CheckBoardProgramBytes(std::string_view bytes);
