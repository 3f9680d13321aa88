#pragma once

#include <QString>
#include <QStringList>

// The export and the pictures of a file, for build scripts, without a
// window. A file is read as the window opens it (FileReading.h): a .LEDS file
// is a sequence, a program or an export gives its frames, and a pattern
// counts as a sequence of one frame of the default duration. A file that
// cannot be read, or a result that cannot be written: the window's message
// on standard error, and 1; else 0.

// What the export writes through: a built-in format, the sequence's own
// template ("Folge"), a template kept under a name in the window, or a
// template file.
struct ExportChoice {
    enum class Kind { BuiltIn, SequenceTemplate, NamedTemplate, TemplateFile };
    Kind kind = Kind::BuiltIn;
    QString name;  // the format's or the template's name, or the file's whole path
};

// The name the command line gives the sequence's own template.
inline constexpr const char* SequenceTemplateName = "Folge";

// `format` as the command line names it, in this order: a built-in format
// (ExportFormatNames, any letter case), "Folge" (any letter case), a template
// file (`format` as given, a whole path), or a template kept under that name;
// nothing for none of them.
bool ChooseExport(const QString& format, const QString& wholePath, ExportChoice& choice);

// The names an export may be given: the built-in formats, "Folge" and the
// names of the templates kept.
QStringList ExportNames();

// The export on standard output, or into the file `output` names. An export
// larger than ExportMaxBytes writes nothing: its message on standard error,
// and 1.
// `compact` writes the C or Arduino header with each distinct frame once.
int PrintExport(const ExportChoice& choice, const QString& path, const QString& output, bool compact);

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

// Whether `format` names a built-in format that can be compact: C-Array or
// Arduino.
bool IsCompactFormatName(const QString& format);
