#pragma once

// Before anything is printed. On Windows a GUI executable has no standard
// streams of its own: those not redirected are joined to the console the
// program was started from, and standard output takes bytes, so that the
// lines' CR LF is not made CR CR LF by text mode. Elsewhere, nothing to do.
void PrepareConsoleOutput();
