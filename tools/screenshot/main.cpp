// Makes the README's pictures of the window: a heart lit on the board, so
// that pressed and raised toggles stand side by side, its program lines
// created, and the keyboard on one LED of the grid. With "dark" the desktop
// has a dark theme, which the window's fixed colours do not follow.
//
//   zelvan_screenshot <picture.png> [scale factor] [dark]

#include "Form1.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QTranslator>
#include <QKeyEvent>

#include <cstdio>
#include <string_view>

namespace {

void Click(const Form1& window, const QString& name)
{
    window.findChild<QAbstractButton*>(name)->click();
}

// A key pressed and let go where the keyboard is.
void Press(Qt::Key key)
{
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 4 || (argc == 4 && std::string_view(argv[3]) != "dark")) {
        std::fprintf(stderr, "usage: %s <picture.png> [scale factor] [dark]\n", argv[0]);
        return 2;
    }
    // Drawn without a screen, and at the asked scale, so the picture is the
    // same wherever it is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc >= 3)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    QApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);
    if (argc == 4)
        QApplication::setPalette(DarkDesktop());

    NoDialog dialog;
    NoReport report;
    Form1 window(dialog, report);
    window.show();
    LightHeart(window);
    Click(window, QStringLiteral("Command1"));
    window.activateWindow();
    QApplication::processEvents();
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down})
        Press(key);

    if (!window.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
