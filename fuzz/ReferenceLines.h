#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines of a text as the checks expect them, read another way than the
// program reads them: every line end becomes one LF, then the text is cut at
// each LF; a line end at the very end starts no further line.
std::vector<std::string> ReferenceLines(std::string_view text);
