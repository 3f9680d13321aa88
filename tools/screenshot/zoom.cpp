// Makes the README's picture of the window zoomed: the scene of the main
// picture (a heart lit, its program lines created, the keyboard on one LED)
// shown at a step of the zoom, the menu bar above it.
//
//   zelvan_zoom_screenshot <picture.png> <percent> [scale factor] [dark]

#include "form/Form1.h"
#include "form/MainWindow.h"
#include "QtTexts.h"
#include "ShotScene.h"
#include "zoom/WindowZoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <string_view>

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 5 || (argc == 5 && std::string_view(argv[4]) != "dark")) {
        std::fprintf(stderr, "usage: %s <picture.png> <percent> [scale factor] [dark]\n", argv[0]);
        return 2;
    }
    DrawWithoutScreen(argc >= 4 ? argv[3] : nullptr);
    QApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);
    if (argc == 5)
        QApplication::setPalette(DarkDesktop());

    NoDialog dialog;
    NoReport report;
    MainWindow window(dialog, report);
    window.show();
    LightHeart(window.Form());
    window.Form().findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
    window.activateWindow();
    QApplication::processEvents();
    window.Form().Zoom().SetPercent(QString::fromLocal8Bit(argv[2]).toInt());
    QApplication::processEvents();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        PressKey(QApplication::focusWidget(), key);
    return SaveShot(window.grab(), argv[1]) ? 0 : 1;
}
