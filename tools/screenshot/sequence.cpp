// Makes the README's picture of the sequence window beside the main window:
// three frames of a heart moving to the right, the second one current with
// the previous frame shown on the board picture. With "dark" the desktop
// has a dark theme.
//
//   zelvan_sequence_screenshot <picture.png> [scale factor] [dark]

#include "form/Form1.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QPainter>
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
    Form1 window(dialog, report);
    window.show();
    LightHeart(window);
    Trigger(window, "ShowSequence");
    auto* sequence = window.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
    // Frame 2 and 3 the heart one and two columns further right; frame 2
    // current, frame 1 seen through it.
    for (int frame = 2; frame <= 3; ++frame) {
        Trigger(*sequence, "DuplicateFrame");
        Trigger(window, "ShiftRight");
    }
    window.findChild<QAbstractButton*>(QStringLiteral("OnionSkin"))->click();
    // Back on frame 2, through the strip's keys.
    sequence->activateWindow();
    QApplication::processEvents();
    QWidget* strip = sequence->findChild<QWidget*>(QStringLiteral("FrameStrip"));
    strip->setFocus();
    PressKey(strip, Qt::Key_Left);
    QApplication::processEvents();

    // Side by side on a canvas of the desktop's colour, as they stand when
    // the sequence window has room right of the main window.
    constexpr int Gap = 8;
    const QPixmap main = window.grab();
    const QPixmap beside = sequence->grab();
    const qreal ratio = main.devicePixelRatio();
    const QSize area(window.width() + Gap + sequence->width(), std::max(window.height(), sequence->height()));
    QPixmap canvas(area * ratio);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(dark ? QColor(53, 53, 53) : QColor(255, 255, 255));
    {
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, main);
        painter.drawPixmap(window.width() + Gap, 0, beside);
    }
    return SaveShot(canvas, argv[1]) ? 0 : 1;
}
