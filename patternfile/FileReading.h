#pragma once

#include "ByteList.h"
#include "Sequence.h"

#include <QString>
#include <QStringList>

#include <string_view>

// How a file opened is read, as its name and its text say:
// - a .LEDS file as a sequence file (SequenceFile.h);
// - a file whose lines are those of a pattern file, whatever its name, as
//   one (PatternFile.h);
// - else, a text that carries frames, a program for the board or an export
//   (ProgramOrExport.h), as those frames; one with a fault in such a line is
//   refused, naming the line;
// - any other text as a pattern file, as leniently as ever, with its note.
// A program or an export may have up to ProgramMaxBytes; anything else is
// held to a pattern file's limit.
struct FileRead {
    enum class As { Pattern, Sequence, Frames };
    As as = As::Pattern;
    bool ok = false;
    QString message;    // on failure: the path and the reason, for a person
    ByteList byteList;  // as a pattern file: its lines
    Sequence sequence;  // as a sequence file or as frames
    // Read, with something to tell: "prog.bas: 3 Zeilen übergangen", or a
    // pattern file's doubt (PatternFileDoubt); else empty.
    QString note;
};

// `exportLine`: the export line of the sequence on screen, whose form the
// pauses of a program may take.
FileRead ReadAnyFile(const QString& path, std::string_view exportLine);

// The suffixes of the programs and exports the file dialog and a drop offer
// beside .LED and .LEDS: ".bas", ".txt", ".h", ".ino", ".py", ".json".
QStringList ProgramFileSuffixes();
// Whether the name ends in one of them, in any letter case.
bool IsProgramFileName(const QString& path);
