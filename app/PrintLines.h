#pragma once

#include <QString>

// Writes the twelve program lines of the pattern file to standard output,
// or into the file `output` names (WriteOutput), each ended by CR LF, as the
// window's create command builds them after a load, and gives 0; a file that
// is plainly no pattern file gives its note on standard error too, and still
// 0. A file named .LEDS is a sequence, and a program or an export gives its
// frames (FileReading.h): the program lines of all its frames, each followed
// by its export line; lines a program had beside its frames are noted on
// standard error. A file that cannot be read: the window's message on
// standard error, and 1; so also when the lines cannot be written.
int PrintProgramLines(const QString& path, const QString& output);
