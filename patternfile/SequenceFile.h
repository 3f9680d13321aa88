#pragma once

#include "FileBytes.h"
#include "Sequence.h"

#include <QString>

#include <string>
#include <string_view>

// A sequence file (.LEDS): text for a person to read and edit, each line
// ended by CR LF as written:
//
//     Zelvan-Bildfolge 1
//     200: 513 16 0 0 0 0 0 0 0 0 0 512
//     40: 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023 1023
//     Zeile nach jedem Bild: Waitms {ms}
//
// The first line names the format and its version. Then one line a frame:
// its duration in milliseconds, a colon and the twelve column words of its
// pattern (column 1 first, as the program lines carry them). The last line
// holds the export line: everything after its colon and one blank, so that
// any text survives, blanks and colons too; an empty export line is written
// without the blank.
//
// Read: CR LF, a lone CR and a lone LF each end a line. Around the words of
// the first line and the numbers of a frame line, blanks and tabs may stand
// as a person types them (at least one between two words or numbers); the
// numbers are decimal digits, leading zeros allowed. Every other text is refused, naming
// its line: a missing or other first line, no frame, more than 10 000 frames,
// a duration outside 10 to 60 000, a word outside 0 to 1023, a missing last
// line or anything after it, and files over 1 MiB.
//
// A sequence with an export template of its own is written as version 2:
// after the export line its template, as TemplateFile.h writes it:
//
//     Zelvan-Bildfolge 2
//     200: 513 16 0 0 0 0 0 0 0 0 0 512
//     Zeile nach jedem Bild: Waitms {ms}
//     Vorlage Anfang:
//     | // {count} Bilder
//     Vorlage je Bild:
//     | {lines}
//     |
//     Vorlage Ende:
//
// A sequence without a template of its own is written as version 1, which
// the program has always read.
inline constexpr std::string_view SequenceFileFirstLine = "Zelvan-Bildfolge 1";
inline constexpr std::string_view SequenceFileFirstLineWithTemplate = "Zelvan-Bildfolge 2";
inline constexpr std::string_view SequenceFileExportLabel = "Zeile nach jedem Bild:";

// The file's bytes for a sequence within the limits of Sequence.h.
std::string SequenceFileBytes(const Sequence& sequence);

struct ParsedSequenceFile {
    bool ok = false;
    Sequence sequence;
    // On refusal: the line at fault (from 1; 0 for a file over 1 MiB) and a
    // German message (UTF-8), "Zeile <line>: …" where there is a line.
    int failedLine = 0;
    std::string message;
};

ParsedSequenceFile ParseSequenceFile(std::string_view bytes);

struct SequenceReadOutcome {
    bool ok = false;
    Sequence sequence;
    QString message;  // on failure: the path and the reason, for a person
};

// Writes the file as SequenceFileBytes gives it; the old file is replaced
// only once all of it is written.
WriteOutcome WriteSequenceFile(const QString& path, const Sequence& sequence);

// Reads a regular file of at most 1 MiB as ParseSequenceFile does.
SequenceReadOutcome ReadSequenceFile(const QString& path);

// Whether the name ends in .LEDS, in any letter case: such a file is read as
// a sequence, any other as a pattern.
bool IsSequenceFileName(const QString& path);
