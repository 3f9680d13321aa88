#include "CommandLine.h"

#include "PrintLines.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstring>

namespace {

// Long options and the short help and version: Qt's own options, which only
// the window's application object takes, all start with a single dash.
bool AsksForOutputOnly(const char* argument)
{
    return std::strncmp(argument, "--", 2) == 0 || std::strcmp(argument, "-h") == 0 ||
           std::strcmp(argument, "-v") == 0;
}

// A file named from the working folder is shown and reported by its whole
// path, as the file dialog gives it.
QString AbsolutePath(const QString& file)
{
    return QFileInfo(file).absoluteFilePath();
}

void PrintToStandardError(const QString& text)
{
    std::fputs(qPrintable(text), stderr);
}

} // namespace

bool MayAskForWindow(int argc, const char* const* argv)
{
    for (int at = 1; at < argc && std::strcmp(argv[at], "--") != 0; ++at)
        if (AsksForOutputOnly(argv[at]))
            return false;
    return true;
}

CommandLineParser::CommandLineParser()
    : printLines_(QStringLiteral("print-lines"),
                  QStringLiteral("Gibt die zwölf Programmzeilen der Musterdatei aus, ohne das Fenster zu öffnen."),
                  QStringLiteral("DATEI.LED"))
{
    // Shown by --version, beside the application name.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVAN_VERSION));
    parser_.setApplicationDescription(
        QStringLiteral("Entwirft Lichtmuster für die 120 LEDs der Dravik-Platine und schreibt ihre Programmzeilen."));
    parser_.addHelpOption();
    parser_.addVersionOption();
    parser_.addOption(printLines_);
    parser_.addPositionalArgument(QStringLiteral("DATEI.LED"),
                                  QStringLiteral("Die Musterdatei, die das Fenster lädt."),
                                  QStringLiteral("[DATEI.LED]"));
}

CommandLine CommandLineParser::Parse(const QStringList& arguments)
{
    CommandLine line;
    const auto wrong = [&line](const QString& what) {
        line.request = CommandLine::Request::WrongUse;
        line.wrongUse = what;
        return line;
    };
    if (!parser_.parse(arguments))
        return wrong(parser_.errorText());
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        line.request = CommandLine::Request::Help;
        return line;
    }
    if (parser_.isSet(QStringLiteral("version"))) {
        line.request = CommandLine::Request::Version;
        return line;
    }

    const QStringList files = parser_.positionalArguments();
    if (parser_.isSet(printLines_)) {
        const QStringList printed = parser_.values(printLines_);
        if (printed.size() != 1 || !files.isEmpty())
            return wrong(QStringLiteral("Zu --print-lines gehört genau eine Musterdatei."));
        line.request = CommandLine::Request::PrintLines;
        line.file = AbsolutePath(printed.front());
        return line;
    }
    if (files.size() > 1)
        return wrong(QStringLiteral("Das Fenster lädt höchstens eine Musterdatei."));
    if (!files.isEmpty())
        line.file = AbsolutePath(files.front());
    return line;
}

int CommandLineParser::RunWithoutWindow(const CommandLine& line)
{
    switch (line.request) {
    case CommandLine::Request::Help:
        parser_.showHelp(0);
    case CommandLine::Request::Version:
        parser_.showVersion();
    case CommandLine::Request::PrintLines:
        return PrintProgramLines(line.file);
    case CommandLine::Request::WrongUse:
        PrintToStandardError(QCoreApplication::applicationName() + QStringLiteral(": ") + line.wrongUse +
                             QStringLiteral("\n\n") + parser_.helpText());
        return 2;
    case CommandLine::Request::Window:
        break;
    }
    return 0;
}
