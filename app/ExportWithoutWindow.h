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
// message on standard error, and 1. `compact` writes the C or Arduino header
// with each distinct frame once.
int PrintExport(const QString& format, const QString& path, bool compact);

// The sequence as an animated GIF, as "Folge als GIF speichern…" writes it.
int WriteGifOf(const QString& path, const QString& gif, int scale);

// The first frame as PNG, as "Als Bild speichern…" writes the frame shown
// after the file is loaded.
int WritePngOf(const QString& path, const QString& png, int scale);

// Whether `format` names a built-in format.
bool IsExportFormatName(const QString& format);
// Whether it names one that can be compact: C-Array or Arduino.
bool IsCompactFormatName(const QString& format);
