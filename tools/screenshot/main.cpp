// Makes the README's pictures of the window with its menu bar: a heart lit on the board, so
// that pressed and raised toggles stand side by side, its program lines
// created, and the keyboard on one LED of the grid. With "dark" the desktop
// has a dark theme, which the window's fixed colours do not follow.
//
//   zelvan_screenshot <picture.png> [scale factor] [dark]

#include "form/Form1.h"
#include "form/MainWindow.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <string_view>

namespace {

void Click(const Form1& window, const QString& name)
{
    window.findChild<QAbstractButton*>(name)->click();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "dark")) {
        std::fprintf(stderr, "usage: %s <picture.png> [scale factor] [dark]\n", argv[0]);
        return 2;
    }
    DrawWithoutScreen(argc >= 3 ? argv[2] : nullptr);
    QApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);
    if (argc == 4)
        QApplication::setPalette(DarkDesktop());

    NoDialog dialog;
    NoReport report;
    MainWindow window(dialog, report);
    window.show();
    LightHeart(window.Form());
    Click(window.Form(), QStringLiteral("Command1"));
    window.activateWindow();
    QApplication::processEvents();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        PressKey(QApplication::focusWidget(), key);
    return SaveShot(window.grab(), argv[1]) ? 0 : 1;
}
