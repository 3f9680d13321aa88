#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

// What the command line asks for:
//   zelvan [DATEI.LED]              the window, with the file loaded when one is given
//   zelvan --print-lines DATEI.LED  the file's twelve program lines on standard output
//   zelvan -h | --help | -v | --version
struct CommandLine {
    enum class Request { Window, PrintLines, Help, Version, WrongUse };
    Request request = Request::Window;
    QString file;     // whole path: the window's file (empty for none) or the one to print
    QString wrongUse; // what is wrong, for a person
};

// Whether the arguments may ask for the window: none of them, up to a lone
// "--", is a long option, -h or -v. Anything else (printing, help, version, a
// wrong long option) is answered without a display, so the program starts no
// GUI for it; Qt's own options (-platform, -style ...) go to the window.
bool MayAskForWindow(int argc, const char* const* argv);

// Zelvan's options, with Qt's help and version conventions. Needs the
// application object, whose translators give the built-in texts.
class CommandLineParser {
public:
    CommandLineParser();

    CommandLine Parse(const QStringList& arguments);

    // Anything but the window: prints the lines, the help, the version or the
    // wrong use, and gives the exit status (0, 1 when the file cannot be read,
    // 2 for a wrong use).
    int RunWithoutWindow(const CommandLine& line);

private:
    QCommandLineParser parser_;
    QCommandLineOption printLines_;
};
