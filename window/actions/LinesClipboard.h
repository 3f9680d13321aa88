#pragma once

#include <string>

// The program lines on their way to and from the board's program, through
// the system's clipboard.

// Puts the lines on the clipboard byte for byte as built (CR LF between
// them).
void PutLinesOnClipboard(const std::string& lines);

// The clipboard's text, UTF-8; empty when it holds none.
std::string LinesFromClipboard();
