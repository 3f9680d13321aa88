#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// Takes the bytes of a file, as anyone might hand it to the load command,
// through ReadPatternFile, DecodeByteList, EncodePattern, BuildProgramLines
// and WritePatternFile, and checks what must hold for any bytes:
// - the file is read (it is small enough), into lines without line ends that
//   hold every other byte, one entry per line;
// - every LED follows its entry's value, and encoding gives 24 entries and
//   twelve words of at most 3 * 256 + 255 that decode to the same pattern;
// - the twelve program lines carry those words behind their exact prefixes;
// - a list of 24 plain number texts (0 to 255, 0 to 3) encodes back to itself;
// - writing the list and reading it back gives its first 25 entries.
// Works in `folder`, which must exist. Empty when all holds; otherwise the
// first thing that did not, for a person.
std::string CheckPatternFileBytes(const QByteArray& bytes, const QString& folder);
