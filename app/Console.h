#pragma once

#include <string_view>

// Before anything is printed. On Windows a GUI executable has no standard
// streams of its own: those not redirected are joined to the console the
// program was started from, and standard output takes bytes, so that the
// lines' CR LF is not made CR CR LF by text mode. Elsewhere, nothing to do.
void PrepareConsoleOutput();

// Writes the bytes to standard output and flushes them. Where they cannot
// all be written (a full disk, a closed pipe), says `failure` on standard
// error. Gives the exit status: 0, or 1 for the failed write.
int PrintToStandardOutput(std::string_view bytes, const char* failure);
