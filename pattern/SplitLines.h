#pragma once

#include <string_view>
#include <vector>

// The lines of a text, as pattern files and pasted program lines are read:
// CR LF, a lone CR and a lone LF each end a line; a line end at the very end
// starts no further line. The lines point into `text`.
std::vector<std::string_view> SplitLines(std::string_view text);
