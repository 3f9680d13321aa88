// Makes the README's picture of the export dialog: a heart swaying right and
// back on the board, four frames of two pictures, as a compact Arduino
// header with its size on the board, and, with "template", the heart
// written through a template of its own. With "dark" the desktop has a dark
// theme.
//
//   zelvan_export_screenshot <picture.png> [scale factor] [dark|template]

#include "export/PreviewThreads.h"
#include "form/Form1.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QThreadPool>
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
        for (const char* step : {"DuplicateFrame", "ShiftRight", "DuplicateFrame", "ShiftLeft", "DuplicateFrame",
                                 "ShiftRight"})
            window.findChild<QAction*>(QString::fromLatin1(step))->trigger();
        format->setCurrentIndex(format->findText(QStringLiteral("Arduino")));
        exportDialog->findChild<QCheckBox*>(QStringLiteral("ExportCompact"))->setChecked(true);
    }
    // The preview is made beside the window; it is shown once made, and its
    // scroll bars follow once it is laid out.
    QApplication::processEvents();
    PreviewThreads().waitForDone();
    QApplication::processEvents();
    exportDialog->adjustSize();
    QApplication::processEvents();
    QApplication::processEvents();
    return SaveShot(exportDialog->grab(), argv[1]) ? 0 : 1;
}
