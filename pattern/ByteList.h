#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The byte list: ordered texts, two per column (low byte, then high part)
// when built from a pattern, or a file's lines exactly as read. Each entry
// is a byte string; no byte is reinterpreted, so a file survives a load and
// a save unchanged.
using ByteList = std::vector<std::string>;

// Entry `index` of the list; past its end, the empty text.
inline std::string EntryAt(const ByteList& list, std::size_t index)
{
    return index < list.size() ? list[index] : std::string();
}
