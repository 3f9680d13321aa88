#pragma once

#include "ByteList.h"
#include "FileBytes.h"

#include <QString>

// A pattern file (.LED) holds the byte list, one entry per line.

// Lines written: the first 25 entries, empty lines where the list is shorter.
inline constexpr int PatternFileLineCount = 25;

struct ReadOutcome {
    bool ok = false;
    ByteList byteList;
    QString message;
    // Read, but plainly no pattern file: "muster.LED: 3 von 25 Zeilen sind
    // keine Zahlen" (PatternFileDoubt); empty for a pattern file.
    QString note;
};

// Writes 25 lines, each ended by CR LF. The old file is replaced only once
// every line is written; on failure it stays as it was. Only in a folder that
// takes no new file is a writable file written in place.
WriteOutcome WritePatternFile(const QString& path, const ByteList& list);

// Reads every line into one entry, bytes unchanged. CR LF, a lone CR and a
// lone LF each end a line; a line end at the very end adds no entry.
// Refuses anything that is not a regular file, and files over 1 MiB.
ReadOutcome ReadPatternFile(const QString& path);
// The same of bytes read at `path` as ReadFileBytes reads them.
ReadOutcome PatternFileOf(const QString& path, const ReadBytesOutcome& read);

// The lines of a file's bytes, split as ReadPatternFile splits them.
ByteList SplitPatternLines(const QByteArray& bytes);
// The bytes of a pattern file for the list, as WritePatternFile writes them.
QByteArray PatternFileBytes(const ByteList& list);
