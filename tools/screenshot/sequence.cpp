// Makes the README's picture of the window with the sequence docked under
// the board: three frames of a heart moving to the right, the second one current with
// the previous frame shown on the board picture. With "dark" the desktop
// has a dark theme.
//
//   zelvan_sequence_screenshot <picture.png> [scale factor] [dark]

#include "form/Form1.h"
#include "form/MainWindow.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPalette>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <string_view>

namespace {

void Trigger(const QWidget& window, const char* name)
{
    window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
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
    const bool dark = argc == 4;
    if (dark)
        QApplication::setPalette(DarkDesktop());

    NoDialog dialog;
    NoReport report;
    MainWindow window(dialog, report);
    window.show();
    Form1& form = window.Form();
    LightHeart(form);
    Trigger(form, "ShowSequence");
    // Frame 2 and 3 the heart one and two columns further right; frame 2
    // current, frame 1 seen through it.
    for (int frame = 2; frame <= 3; ++frame) {
        Trigger(form, "DuplicateFrame");
        Trigger(form, "ShiftRight");
    }
    window.findChild<QAbstractButton*>(QStringLiteral("OnionSkin"))->click();
    // Back on frame 2, through the strip's keys.
    window.activateWindow();
    QApplication::processEvents();
    QWidget* strip = window.findChild<QWidget*>(QStringLiteral("FrameStrip"));
    strip->setFocus();
    PressKey(strip, Qt::Key_Left);
    QApplication::processEvents();
    return SaveShot(window.grab(), argv[1]) ? 0 : 1;
}
