#pragma once

#include <QString>

// Writes the twelve program lines of the pattern file to standard output,
// each ended by CR LF, as the window's create command builds them after a
// load, and gives 0. A file that cannot be read: the window's message on
// standard error, and 1; so also when the lines cannot be written.
int PrintProgramLines(const QString& path);
