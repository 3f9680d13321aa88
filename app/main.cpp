#include "CommandLine.h"
#include "Console.h"
#include "DisplayCheck.h"
#include "FileOpenFilter.h"
#include "files/MessageBoxReport.h"
#include "files/PatternFileDialog.h"
#include "form/Form1.h"
#include "form/MainWindow.h"
#include "look/WindowFonts.h"
#include "OpenFromCommandLine.h"
#include "QtOptionFiles.h"
#include "QtOptions.h"
#include "QtTexts.h"
#ifdef Q_OS_UNIX
#include "recovery/CloseOnSignal.h"
#endif
#include "recovery/MessageBoxRecoveryQuestion.h"
#include "recovery/Recovery.h"
#include "recovery/RecoveryFolder.h"
#include "zoom/RememberedZoom.h"
#include "zoom/WindowZoom.h"

#include <QApplication>
#include <QTranslator>

#include <cstdio>

namespace {

// A start refused before the window is made: why, on standard error.
int Refused(const QString& fault, int status)
{
    PrepareConsoleOutput();
    std::fputs(qPrintable(QStringLiteral("zelvan: ") + fault + QLatin1Char('\n')), stderr);
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    // Printing the lines, the help and the version need no display.
    if (!MayAskForWindow(argc, argv)) {
        QCoreApplication application(argc, argv);
        // The settings the window keeps its templates in, for --export.
        QCoreApplication::setOrganizationName(QStringLiteral("Zelvan"));
        QCoreApplication::setApplicationName(QStringLiteral("zelvan"));
        QTranslator qtTexts;
        InstallGermanQtTexts(qtTexts);
        CommandLineParser parser;
        return parser.RunWithoutWindow(parser.Parse(ArgumentsOf(argc, argv)));
    }

    // Created first, so that Qt takes its own options (-platform, -style ...)
    // out of the arguments.
    QtArguments qtArguments(argc, argv);
    // A wrong use, told as the parser tells one.
    if (const QString fault = QtOptionFilesFault(qtArguments.Count(), qtArguments.Values()); !fault.isEmpty())
        return Refused(fault + QStringLiteral(" Mehr mit zelvan --help"), 2);
    if (const QString fault = NoDisplayFault(qtArguments.Count(), qtArguments.Values()); !fault.isEmpty())
        return Refused(fault, 1);
    QApplication application(qtArguments.Count(), qtArguments.Values());
    // Where the settings are kept: the zoom chosen last.
    QCoreApplication::setOrganizationName(QStringLiteral("Zelvan"));
    QCoreApplication::setApplicationName(QStringLiteral("zelvan"));
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.zelvan.Zelvan"));
    // The window's own font is the application's too, so that the controls
    // which start with the default font load no second one.
    QApplication::setFont(Fonts().standard);

    // The interface is German, Qt's own dialogs included where their
    // translation is installed.
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);

    CommandLineParser parser;
    // What is left once Qt has taken out its own options.
    const CommandLine line = parser.Parse(ArgumentsOf(qtArguments.Count(), qtArguments.Values()));
    if (line.request != CommandLine::Request::Window) {
        return parser.RunWithoutWindow(line);
    }

    PatternFileDialog dialog;
    MessageBoxReport report;
    MainWindow window(dialog, report);
    window.Form().Zoom().SetPercent(RememberedZoom());
    dialog.SetOwner(&window);
    report.SetOwner(&window);
    FileOpenFilter fileOpen(window.Form());
    application.installEventFilter(&fileOpen);
    // Unsaved work kept beside the window, and SIGINT, SIGTERM and SIGHUP
    // closing it: for the window alone.
    MessageBoxRecoveryQuestion question;
    question.SetOwner(&window);
    Recovery recovery(window, RecoveryFolder(), question, report);
#ifdef Q_OS_UNIX
    CloseOnSignal endBySignal(window, [&recovery] { recovery.WriteNow(); });
#endif
    window.show();
    // Work a window left when it ended is offered before anything else,
    // the file named on the command line only after it.
    recovery.Start();
    OpenFromCommandLine(window.Form(), line.file);
    return application.exec();
}
