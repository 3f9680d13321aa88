// Makes the README's picture of the export dialog: the heart on the board
// as an Arduino header, and, with "template", written through a template of
// its own. With "dark" the desktop has a dark theme.
//
//   zelvan_export_screenshot <picture.png> [scale factor] [dark|template]

#include "form/Form1.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTranslator>

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[])
{
    const std::string_view look = argc == 4 ? argv[3] : "";
    if (argc < 2 || argc > 4 || (argc == 4 && look != "dark" && look != "template")) {
        std::fprintf(stderr, "usage: %s <picture.png> [scale factor] [dark|template]\n", argv[0]);
        return 2;
    }
    DrawWithoutScreen(argc >= 3 ? argv[2] : nullptr);
    QApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);
    if (look == "dark")
        QApplication::setPalette(DarkDesktop());

    NoDialog dialog;
    NoReport report;
    Form1 window(dialog, report);
    window.show();
    LightHeart(window);
    window.findChild<QAction*>(QStringLiteral("Export"))->trigger();
    auto* exportDialog = window.findChild<QDialog*>(QStringLiteral("ExportDialog"));
    auto* format = exportDialog->findChild<QComboBox*>(QStringLiteral("ExportFormat"));
    if (look == "template") {
        format->setCurrentIndex(format->findText(QStringLiteral("Vorlage der Folge")));
        exportDialog->findChild<QPlainTextEdit*>(QStringLiteral("TemplateBeginning"))
            ->setPlainText(QStringLiteral("' {count} Bilder"));
        exportDialog->findChild<QPlainTextEdit*>(QStringLiteral("TemplateFrame"))
            ->setPlainText(QStringLiteral("Data {words:hex}\nWaitms {ms}"));
    } else {
        format->setCurrentIndex(format->findText(QStringLiteral("Arduino")));
    }
    exportDialog->adjustSize();
    QApplication::processEvents();
    return SaveShot(exportDialog->grab(), argv[1]) ? 0 : 1;
}
