#pragma once

#include <QString>

// The export and the pictures of a file, for build scripts, without a
// window. A .LEDS file is a sequence; any other is a pattern, which counts
// as a sequence of one frame of the default duration. A file that cannot be
// read, or a result that cannot be written: the window's message on
// standard error, and 1; else 0.

// The export in the built-in format of that name (ExportFormatNames, any
// letter case) or through the template in the file `format` names, on
// standard output. An export larger than ExportMaxBytes writes nothing: its
// message on standard error, and 1.
int PrintExport(const QString& format, const QString& path);

// The sequence as an animated GIF, as "Folge als GIF speichern…" writes it.
int WriteGifOf(const QString& path, const QString& gif, int scale);

// The first frame as PNG, as "Als Bild speichern…" writes the frame shown
// after the file is loaded.
int WritePngOf(const QString& path, const QString& png, int scale);

// The frames written into the board's program at `program`, in place of
// its blocks, as "In Programm schreiben…" writes them; a note of how many
// on standard error. A program they cannot go into is left as it was: why,
// on standard error, and 1.
int WriteIntoProgram(const QString& program, const QString& path);

// Whether `format` names a built-in format.
bool IsExportFormatName(const QString& format);
