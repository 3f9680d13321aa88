#pragma once

#include "ExportWithoutWindow.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// What the command line asks for:
//   zelvan [DATEI.LED]              the window, with the file loaded when one is given
//   zelvan --print-lines DATEI.LED  the file's twelve program lines on standard output
//   zelvan --print-lines DATEI.LEDS the program lines of every frame of the sequence
//   zelvan --export FORMAT DATEI    the export in a built-in format, through the sequence's
//                                   own template ("Folge"), a kept template or a template file
//   --output DATEI | -o DATEI       beside --print-lines and --export: into that file
//   zelvan --export C-Array|Arduino --kompakt DATEI   the header with each distinct frame once
//   zelvan --gif BILD.gif [--scale N] DATEI.LEDS   the sequence as an animated GIF
//   zelvan --png BILD.png [--scale N] DATEI        the (first) frame as PNG
//   zelvan --update-program PROGRAMM DATEI         the file's frames written into the board's program
//   zelvan -h | --help | --help-all | -v | --version
// DATEI may also be a program for the board or an export (FileReading.h).
// Qt's own options (-platform, -style ...) may stand beside any of these.
struct CommandLine {
    enum class Request { Window, PrintLines, Export, Gif, Png, UpdateProgram, Help, HelpAll, Version, WrongUse };
    Request request = Request::Window;
    QString file;     // whole path: the window's file (empty for none) or the one to print
    ExportChoice format;  // of the export
    QString output;   // whole path of the file --output names; empty for standard output
    bool compact = false;  // the C or Arduino export with each distinct frame once
    QString picture;  // whole path of the GIF or PNG to write
    int scale = 1;    // of the picture
    QString program;  // whole path of the board's program the frames are written into
    QString wrongUse; // what is wrong, for a person
};

// The arguments as the system gives them, each decoded as a file name, so
// that a file whose name is not UTF-8 opens: QCoreApplication::arguments()
// would lose its bytes.
QStringList ArgumentsOf(int argc, const char* const* argv);

// Whether the arguments may ask for the window: none of them, up to a lone
// "--", is an option other than Qt's own, each of those with its value where
// it takes one. Anything else (printing, help, version, a wrong option) is
// answered without a display, so the program starts no GUI for it.
bool MayAskForWindow(int argc, const char* const* argv);

// Zelvan's options, with Qt's help and version conventions, and Qt's own
// options, which the window's application object has taken out or which do
// not apply on this platform: accepted, and listed by --help-all. Needs the
// application object, whose translators give the built-in texts.
class CommandLineParser {
public:
    CommandLineParser();

    // The arguments as ArgumentsOf gives them, the program's name first. A
    // lone "--" ends the options: each argument after it is a file.
    CommandLine Parse(QStringList arguments);

    // Anything but the window: prints the lines, the help, the version or the
    // wrong use, and gives the exit status (0, 1 when the file cannot be read
    // or the output cannot be written, 2 for a wrong use). A wrong use is one
    // line: what is wrong, and where to read more.
    int RunWithoutWindow(const CommandLine& line);

private:
    QCommandLineParser parser_;
};
