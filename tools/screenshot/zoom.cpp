// Makes the README's picture of the window zoomed: the scene of the main
// picture (a heart lit, its program lines created, the keyboard on one LED)
// shown at a step of the zoom, the menu bar above it. With "dock" the
// sequence is docked under the board, its one frame showing the heart.
//
//   zelvan_zoom_screenshot <picture.png> <percent> [scale factor] [dark] [dock]

#include "form/Form1.h"
#include "form/MainWindow.h"
#include "QtTexts.h"
#include "ShotScene.h"
#include "zoom/WindowZoom.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[])
{
    const char* scaleFactor = nullptr;
    bool dark = false;
    bool dock = false;
    bool understood = argc >= 3;
    for (int at = 3; at < argc; ++at) {
        const std::string_view word(argv[at]);
        if (word == "dark")
            dark = true;
        else if (word == "dock")
            dock = true;
        else if (at == 3)
            scaleFactor = argv[at];
        else
            understood = false;
    }
    if (!understood) {
        std::fprintf(stderr, "usage: %s <picture.png> <percent> [scale factor] [dark] [dock]\n", argv[0]);
        return 2;
    }
    DrawWithoutScreen(scaleFactor);
    QApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);
    if (dark)
        QApplication::setPalette(DarkDesktop());

    NoDialog dialog;
    NoReport report;
    MainWindow window(dialog, report);
    window.show();
    LightHeart(window.Form());
    window.Form().findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    if (dock) {
        window.Form().findChild<QAction*>(QStringLiteral("ShowSequence"))->trigger();
        // The keyboard back on the grid, as in the picture without the dock.
        window.Form().findChild<QWidget*>(QStringLiteral("LedGrid"))->setFocus();
    }
    window.activateWindow();
    QApplication::processEvents();
    window.Form().Zoom().SetPercent(QString::fromLocal8Bit(argv[2]).toInt());
    QApplication::processEvents();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        PressKey(QApplication::focusWidget(), key);
    return SaveShot(window.grab(), argv[1]) ? 0 : 1;
}
