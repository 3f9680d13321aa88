#pragma once

#include <QString>

#include <string_view>

// The text a run without a window gives (an export, the program lines): on
// standard output, or, where `output` names a file (--output), into that
// file as every save of the program writes one, so that an old file there
// stays as it was until all of the text is written. Gives the exit status:
// 0, or 1 with the reason on standard error; `failure` is said where
// standard output takes not all of it.
int WriteOutput(std::string_view text, const QString& output, const char* failure);
