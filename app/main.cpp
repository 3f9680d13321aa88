#include "Form1.h"
#include "MessageBoxReport.h"
#include "PatternFileDialog.h"
#include "WindowFonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // Lets the desktop match the window to its entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.zelvan.Zelvan"));
    // The window's own font is the application's too, so that the controls
    // which start with the default font load no second one.
    QApplication::setFont(Fonts().standard);

    // The interface is German, Qt's own dialogs included where their
    // translation is installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);

    PatternFileDialog dialog;
    MessageBoxReport report;
    Form1 window(dialog, report);
    dialog.SetOwner(&window);
    report.SetOwner(&window);
    window.show();
    return application.exec();
}
