#pragma once

#include <QString>

// Writes the twelve program lines of the pattern file to standard output,
// each ended by CR LF, as the window's create command builds them after a
// load, and gives 0. A file named .LEDS is a sequence: the program lines of
// all its frames, with the export line between two frames. A file that cannot be read: the window's message on
// standard error, and 1; so also when the lines cannot be written.
int PrintProgramLines(const QString& path);
