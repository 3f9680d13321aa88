/*
 * Turns CR LF and a lone CR into LF, then cuts at each LF. "a\r\nb\rc\n" gives a, b and c, an
 * empty text gives no lines, and "\n" gives one empty line.
 */
#include "ReferenceLines.h"

std::vector<std::string> ReferenceLines(std::string_view text)
{
    std::string unified;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            continue;
        unified += text[at] == '\r' ? '\n' : text[at];
    }
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = unified.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(unified.substr(start, end - start));
    if (start < unified.size())
        lines.push_back(unified.substr(start));
    return lines;
}
