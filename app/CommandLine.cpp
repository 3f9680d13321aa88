/*
 * Turns the program's arguments into a CommandLine value that names one request, and answers every
 * request but the window without a display. MayAskForWindow scans the raw argv before any
 * application object exists and lets only Qt's own options pass. Parse splits off the arguments
 * after a lone "--" and lets the QCommandLineParser check the syntax. It then checks the
 * combinations in a fixed order (help, version, mode count, scale, output, compact, then the one
 * mode) and makes every named file a whole path. RunWithoutWindow sends the request to the
 * printing and export functions and returns the exit status.
 */
#include "CommandLine.h"

#include "Console.h"
#include "ExportWithoutWindow.h"
#include "FileName.h"
#include "PictureExport.h"
#include "PrintLines.h"
#include "QtOptions.h"
#include "QuotedExcerpt.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Describe declares the options under these names and Parse asks isSet and values by them, so
// renaming one here changes both at once.
const QString printLines = QStringLiteral("print-lines");
const QString exportOption = QStringLiteral("export");
const QString compactOption = QStringLiteral("kompakt");
const QString gifOption = QStringLiteral("gif");
const QString pngOption = QStringLiteral("png");
const QString scaleOption = QStringLiteral("scale");
const QString outputOption = QStringLiteral("output");
const QString updateProgramOption = QStringLiteral("update-program");

// A file named from the working folder is shown and reported by its whole
// path, as the file dialog gives it. Joined as text: QFileInfo would lose
// the bytes of a name that is not UTF-8.
QString AbsolutePath(const QString& file)
{
    // A relative name is joined to the current folder before cleanPath, so "a/../b.LED" from the
    // folder "/w" becomes "/w/b.LED"; an absolute name is only cleaned.
    return QDir::cleanPath(QDir::isAbsolutePath(file) ? file : QDir::current().filePath(file));
}

bool NamesPrintLines(const QString& argument)
{
    // Only the bare spellings match, with one dash or two (single-dash words are long options);
    // "--print-lines=x" does not, so Parse attaches a file only to an option that stands alone
    // right before "--".
    return argument == QLatin1Char('-') + printLines || argument == QStringLiteral("--") + printLines;
}

// The parser's own message quotes the argument as given; its control
// characters are written out, so that it cannot steer the terminal.
QString Visible(const QString& text)
{
    // VisibleText works on the UTF-8 bytes from toStdString, and its result is read back as UTF-8.
    return QString::fromStdString(VisibleText(text.toStdString()));
}

void PrintToStandardError(const QString& text)
{
    // No newline is added here: WrongUseLine already ends its line with one.
    std::fputs(qPrintable(text), stderr);
}

// The help or the version, in the bytes the terminal reads.
int PrintText(const QString& text, const char* failure)
{
    // toLocal8Bit gives the terminal's encoding; the status is PrintToStandardOutput's, 0 or 1.
    const QByteArray bytes = text.toLocal8Bit();
    return PrintToStandardOutput(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), failure);
}

// Zelvan's options, and Qt's: those listed only where `qtOptionsShown`.
void Describe(QCommandLineParser& parser, bool qtOptionsShown)
{
    // Qt's options have one dash and long names: -platform is no -p -l -a ...
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Called by the constructor with Qt's options hidden and again for --help-all on a fresh
    // parser with them shown, so every option added here appears in both helps.
    parser.setApplicationDescription(
        QStringLiteral("Entwirft Lichtmuster für die 120 LEDs der Dravik-Platine und schreibt ihre Programmzeilen."));
    // Besides -h and --help this adds --help-all, which Parse checks for by name.
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({printLines,
                      QStringLiteral("Gibt die zwölf Programmzeilen der Musterdatei aus, bei einer Bildfolge "
                                     "(.LEDS) die jedes ihrer Bilder, ohne das Fenster zu öffnen."),
                      QStringLiteral("DATEI.LED|DATEI.LEDS")});
    parser.addOption({exportOption,
                      QStringLiteral("Gibt den Export der Musterdatei oder Bildfolge aus: im Format Programmzeilen, "
                                     "Byte-Liste, C-Array, Arduino, Python oder JSON, nach der Vorlage der Folge "
                                     "(Folge), nach einer im Fenster gemerkten Vorlage dieses Namens oder nach der "
                                     "Vorlage in der Datei FORMAT."),
                      QStringLiteral("FORMAT")});
    // With single-dash words read as long names, -o and -output both still match this option.
    parser.addOption({{QStringLiteral("o"), outputOption},
                      QStringLiteral("Schreibt die Programmzeilen oder den Export in die Datei statt auf die "
                                     "Standardausgabe; eine Datei dieses Namens bleibt, wie sie war, wenn das "
                                     "Schreiben scheitert."),
                      QStringLiteral("DATEI")});
    parser.addOption({compactOption, QStringLiteral("Zu --export C-Array oder Arduino: jedes verschiedene Bild nur "
                                                    "einmal, dazu je Bild seine Nummer und Dauer.")});
    parser.addOption({gifOption, QStringLiteral("Schreibt die Bildfolge als animiertes GIF."),
                      QStringLiteral("BILD.gif")});
    parser.addOption({pngOption, QStringLiteral("Schreibt das (erste) Bild der Datei als PNG."),
                      QStringLiteral("BILD.png")});
    // The limits come from SmallestScale and LargestScale, as in Parse's check, so the help and
    // the error name the same range.
    parser.addOption({scaleOption, QStringLiteral("Die Größe des GIF oder PNG: %1 bis %2 (1 gibt 120 × 100 Pixel).").arg(SmallestScale).arg(LargestScale),
                      QStringLiteral("N")});
    parser.addOption({updateProgramOption,
                      QStringLiteral("Schreibt die Bilder der Musterdatei oder Bildfolge in das Programm für die "
                                     "Platine, an die Stelle seiner Blöcke von Programmzeilen und Pausen; alles "
                                     "andere im Programm bleibt, wie es ist."),
                      QStringLiteral("PROGRAMM")});
    // Each Qt option is declared so that the parser accepts it instead of calling it unknown; one
    // with a value name makes the parser take the next argument as its value.
    for (const QtOption& qt : QtOptions()) {
        QCommandLineOption option(QString::fromLatin1(qt.name), QString::fromUtf8(qt.description));
        if (qt.value != nullptr)
            option.setValueName(QString::fromLatin1(qt.value));
        if (!qtOptionsShown)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // Only a text for the help: the parser accepts any number of positional arguments, and Parse
    // checks the count for each request.
    parser.addPositionalArgument(QStringLiteral("DATEI"),
                                 QStringLiteral("Die Musterdatei (.LED) oder Bildfolge (.LEDS), die das Fenster lädt. "
                                                "Überall, wo eine Datei gelesen wird, darf es auch ein Programm für "
                                                "die Platine oder ein Export sein (.bas, .txt, .h, .ino, .py, .json): "
                                                "seine Bilder werden gelesen."),
                                 QStringLiteral("[DATEI.LED|DATEI.LEDS]"));
}

// After the options, as --help ends.
QString HelpEnding()
{
    // The exit statuses listed here must stay in step with RunWithoutWindow and the functions it
    // calls.
    return QStringLiteral("\nBeispiele:\n"
                          "  zelvan --export JSON -o folge.json folge.LEDS\n"
                          "      schreibt die Bildfolge als JSON in folge.json.\n"
                          "  zelvan --export Arduino programm.bas > muster.h\n"
                          "      liest die Bilder eines Programms für die Platine und gibt sie für Arduino aus.\n"
                          "  zelvan --gif folge.gif --scale 4 folge.LEDS\n"
                          "      schreibt die Bildfolge als animiertes GIF, viermal so groß.\n"
                          "\nRückgabewerte:\n"
                          "  Fenster: 0, wenn es geschlossen wird; 1 ohne Bildschirm.\n"
                          "  --print-lines, --export, --gif, --png: 0, wenn alles geschrieben ist; 1, wenn die Datei\n"
                          "      nicht gelesen oder das Ergebnis nicht geschrieben werden kann.\n"
                          "  --help, --help-all, --version: 0; 1, wenn die Ausgabe nicht geschrieben werden kann.\n"
                          "  Falscher Aufruf: 2.\n");
}

// One line: what is wrong, and where to read more.
QString WrongUseLine(const QString& what)
{
    // simplified folds the parser's line breaks and runs of spaces into single spaces, so the
    // message stays one line; a full stop is added only where the text lacks one.
    QString line = QCoreApplication::applicationName() + QStringLiteral(": ") + what.simplified();
    if (!line.endsWith(QLatin1Char('.')))
        line += QLatin1Char('.');
    return line + QStringLiteral(" Mehr mit zelvan --help\n");
}

} // namespace

bool MayAskForWindow(int argc, const char* const* argv)
{
    // Arguments after a lone "--" are files and are never looked at as options.
    for (int at = 1; at < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        const std::string_view argument = argv[at];
        // Single characters and words without a leading dash are files; "-" alone is skipped too.
        if (argument.size() < 2 || argument[0] != '-')
            continue; // a file, or "-"
        // Any option that is not Qt's own, such as -h, --version or one of this program's, returns
        // false, so the parser answers it without a GUI.
        const QtOption* option = QtOptionOf(argument);
        if (option == nullptr)
            return false;
        // A switch given a value, or a value missing at the end: a wrong use.
        const bool valueAttached = argument.find('=') != std::string_view::npos;
        if (option->value == nullptr ? valueAttached : !valueAttached && ++at == argc)
            return false;
    }
    // Only Qt's options, or none, were found: the window may be wanted, though Parse still
    // decides.
    return true;
}

// The version set here is what --version prints.
CommandLineParser::CommandLineParser()
{
    // Shown by --version, beside the application name.
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELVAN_VERSION));
    Describe(parser_, false);
}

// argv[0] is kept as well, because Parse expects the program's name first.
QStringList ArgumentsOf(int argc, const char* const* argv)
{
    QStringList arguments;
    for (int at = 0; at < argc; ++at)
        arguments.append(FileNameFromNative(QByteArray(argv[at])));
    return arguments;
}

CommandLine CommandLineParser::Parse(QStringList arguments)
{
    CommandLine line;
    // Marks the line as a wrong use and returns a copy; fields filled before stay set, but
    // RunWithoutWindow reads only wrongUse for this request.
    const auto wrong = [&line](const QString& what) {
        line.request = CommandLine::Request::WrongUse;
        line.wrongUse = what;
        return line;
    };
    // After a lone "--" every argument is a file, one that starts with a dash
    // too; the first of them is --print-lines's when that option ends the rest.
    const qsizetype filesStart = arguments.indexOf(QStringLiteral("--"), 1);
    QStringList afterOptions;
    if (filesStart > 0) {
        // The parser sees neither the "--" nor anything after it; those go to afterOptions.
        afterOptions = arguments.sliced(filesStart + 1);
        arguments.resize(filesStart);
        // "--print-lines -- -x.LED" becomes "--print-lines=-x.LED", so a file beginning with a
        // dash can still be the option's value; takeFirst removes it so it does not also count as
        // a positional file.
        if (!afterOptions.isEmpty() && NamesPrintLines(arguments.last()))
            arguments.last() += QLatin1Char('=') + afterOptions.takeFirst();
    }
    // Unknown options and values that are missing come back as the parser's own text.
    if (!parser_.parse(arguments))
        return wrong(Visible(parser_.errorText()));
    // Help is answered before any other check, so "--help --export" prints the help; --help-all
    // wins over --help when both are given.
    if (parser_.isSet(QStringLiteral("help")) || parser_.isSet(QStringLiteral("help-all"))) {
        line.request = parser_.isSet(QStringLiteral("help-all")) ? CommandLine::Request::HelpAll
                                                                 : CommandLine::Request::Help;
        return line;
    }
    if (parser_.isSet(QStringLiteral("version"))) {
        line.request = CommandLine::Request::Version;
        return line;
    }

    // Files before and after "--" count alike for the checks that follow.
    const QStringList files = parser_.positionalArguments() + afterOptions;
    // With at most one mode set, the branches below cannot compete, and their order matters only
    // for which extra-option error is given.
    const int modes = int(parser_.isSet(printLines)) + int(parser_.isSet(exportOption)) +
                      int(parser_.isSet(gifOption)) + int(parser_.isSet(pngOption)) +
                      int(parser_.isSet(updateProgramOption));
    if (modes > 1)
        return wrong(QStringLiteral(
            "Nur eine der Optionen --print-lines, --export, --gif, --png und --update-program auf einmal."));
    if (parser_.isSet(scaleOption)) {
        if (!parser_.isSet(gifOption) && !parser_.isSet(pngOption))
            return wrong(QStringLiteral("--scale gilt nur für --gif und --png."));
        // values has one entry per occurrence, so "--scale 2 --scale 3" sets scale 0 with number
        // false and is refused, as is "abc" or a value out of range.
        const QStringList scales = parser_.values(scaleOption);
        bool number = false;
        line.scale = scales.size() == 1 ? scales.front().toInt(&number) : 0;
        if (!number || line.scale < SmallestScale || line.scale > LargestScale)
            return wrong(QStringLiteral("Zu --scale gehört eine ganze Zahl von %1 bis %2.").arg(SmallestScale).arg(LargestScale));
    }
    if (parser_.isSet(outputOption)) {
        if (!parser_.isSet(exportOption) && !parser_.isSet(printLines))
            return wrong(QStringLiteral("--output gilt nur für --export und --print-lines."));
        // A repeated -o is refused here instead of letting one of the names win.
        const QStringList outputs = parser_.values(outputOption);
        if (outputs.size() != 1)
            return wrong(QStringLiteral("Zu --output gehört genau ein Dateiname."));
        line.output = AbsolutePath(outputs.front());
    }
    // This is checked before the format is known. Once ChooseExport has resolved the format, the
    // check is repeated against it.
    if (parser_.isSet(compactOption) && !parser_.isSet(exportOption))
        return wrong(QStringLiteral("--kompakt gilt nur für --export C-Array und --export Arduino."));
    if (parser_.isSet(exportOption)) {
        const QStringList formats = parser_.values(exportOption);
        // Exactly one format and one file; with none, or two, nothing is exported.
        if (formats.size() != 1 || files.size() != 1)
            return wrong(QStringLiteral("Zu --export gehören ein Format und genau eine Musterdatei oder Bildfolge."));
        // ChooseExport tries the name as given and then its whole path as a template file. On
        // failure the known names are joined by the German list form, for example "A, B und C".
        if (!ChooseExport(formats.front(), AbsolutePath(formats.front()), line.format))
            return wrong(QStringLiteral("Das Format %1 gibt es nicht, auch keine Vorlage dieses Namens; bekannt "
                                        "sind %2.")
                             .arg(Visible(QStringLiteral("„") + formats.front() + QStringLiteral("“")),
                                  Visible(QLocale(QLocale::German).createSeparatedList(ExportNames()))));
        line.compact = parser_.isSet(compactOption);
        // A template or the sequence's own template can never be compact, even when it is named
        // like C-Array.
        if (line.compact && !(line.format.kind == ExportChoice::Kind::BuiltIn && IsCompactFormatName(line.format.name)))
            return wrong(QStringLiteral("--kompakt gilt nur für --export C-Array und --export Arduino."));
        line.request = CommandLine::Request::Export;
        line.file = AbsolutePath(files.front());
        return line;
    }
    // --gif and --png share one check; at most one of them can be set, because modes is at most 1.
    for (const auto& [option, request] : {std::pair{gifOption, CommandLine::Request::Gif},
                                          std::pair{pngOption, CommandLine::Request::Png}}) {
        if (!parser_.isSet(option))
            continue;
        const QStringList pictures = parser_.values(option);
        if (pictures.size() != 1 || files.size() != 1)
            return wrong(QStringLiteral("Zu --%1 gehören der Name des Bildes und genau eine Musterdatei oder Bildfolge.")
                             .arg(option));
        line.request = request;
        line.picture = AbsolutePath(pictures.front());
        line.file = AbsolutePath(files.front());
        return line;
    }
    if (parser_.isSet(updateProgramOption)) {
        const QStringList programs = parser_.values(updateProgramOption);
        if (programs.size() != 1 || files.size() != 1)
            return wrong(
                QStringLiteral("Zu --update-program gehören ein Programm und genau eine Musterdatei oder Bildfolge."));
        line.request = CommandLine::Request::UpdateProgram;
        line.program = AbsolutePath(programs.front());
        line.file = AbsolutePath(files.front());
        return line;
    }
    if (parser_.isSet(printLines)) {
        const QStringList printed = parser_.values(printLines);
        // The file is the option's value, so any positional file, including one after "--", is
        // refused: "--print-lines a.LED b.LED" is a wrong use.
        if (printed.size() != 1 || !files.isEmpty())
            return wrong(QStringLiteral("Zu --print-lines gehört genau eine Musterdatei."));
        line.request = CommandLine::Request::PrintLines;
        line.file = AbsolutePath(printed.front());
        return line;
    }
    // No mode was given: the window loads at most one file, and an empty file opens it without
    // one.
    if (files.size() > 1)
        return wrong(QStringLiteral("Das Fenster lädt höchstens eine Musterdatei."));
    if (!files.isEmpty())
        line.file = AbsolutePath(files.front());
    return line;
}

int CommandLineParser::RunWithoutWindow(const CommandLine& line)
{
    // This must run before anything is printed, including the wrong-use line.
    PrepareConsoleOutput();
    switch (line.request) {
    // Written here, not by the parser's own calls, which end the program
    // with status 0 even when nothing could be written.
    case CommandLine::Request::Help:
        return PrintText(parser_.helpText() + HelpEnding(), "Die Hilfe konnte nicht ausgegeben werden.");
    case CommandLine::Request::HelpAll: {
        // A new parser is described with Qt's options shown; parser_ keeps them hidden, so the
        // plain --help stays short. Only its help text is used, so it is never given the
        // arguments.
        QCommandLineParser all;
        Describe(all, true);
        return PrintText(all.helpText() + HelpEnding(), "Die Hilfe konnte nicht ausgegeben werden.");
    }
    case CommandLine::Request::Version:
        return PrintText(QCoreApplication::applicationName() + QLatin1Char(' ') +
                             QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                         "Die Version konnte nicht ausgegeben werden.");
    case CommandLine::Request::PrintLines:
        return PrintProgramLines(line.file, line.output);
    case CommandLine::Request::Export:
        return PrintExport(line.format, line.file, line.output, line.compact);
    case CommandLine::Request::Gif:
        return WriteGifOf(line.file, line.picture, line.scale);
    case CommandLine::Request::Png:
        return WritePngOf(line.file, line.picture, line.scale);
    case CommandLine::Request::UpdateProgram:
        return WriteIntoProgram(line.program, line.file);
    case CommandLine::Request::WrongUse:
        // A wrong use is the only request that gives 2.
        PrintToStandardError(WrongUseLine(line.wrongUse));
        return 2;
    case CommandLine::Request::Window:
        // The window has nothing to print here and falls through to 0.
        break;
    }
    return 0;
}
