#pragma once

#include <QString>

// Writes the twelve program lines of the pattern file to standard output,
// each ended by CR LF, as the window's create command builds them after a
// load, and gives 0; a file that is plainly no pattern file gives its note
// on standard error too, and still 0. A file named .LEDS is a sequence: the program lines of
// all its frames, each followed by its export line. A file that cannot be
// read: the window's message on standard error, and 1; so also when the
// lines cannot be written.
int PrintProgramLines(const QString& path);
