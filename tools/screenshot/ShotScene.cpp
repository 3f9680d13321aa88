/*
 * Prepares screenshots drawn without a display: it picks the offscreen platform and scale, lights
 * a heart on the window's LED grid, sends keys, supplies a dark palette and saves the picture.
 */
#include "ShotScene.h"

#include "form/Form1.h"
#include "grid/LedGrid.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPixmap>

#include <array>
#include <cstdio>
#include <string_view>

namespace {

// Rows top to bottom, columns left to right, as on the board.
constexpr std::array<std::string_view, 10> Heart{
    "..XX....XX..",
    ".XXXX..XXXX.",
    "XXXXXXXXXXXX",
    "XXXXXXXXXXXX",
    ".XXXXXXXXXX.",
    "..XXXXXXXX..",
    "...XXXXXX...",
    "....XXXX....",
    ".....XX.....",
    "............",
};

} // namespace

void DrawWithoutScreen(const char* scaleFactor)
{
    // The offscreen platform's screens as a configuration file names them,
    // where the command gives one.
    if (!qgetenv("QT_QPA_PLATFORM").startsWith("offscreen:"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // These variables take effect only if they are set before the application object is built.
    if (scaleFactor != nullptr)
        qputenv("QT_SCALE_FACTOR", scaleFactor);
}

bool SaveShot(const QPixmap& picture, const char* path)
{
    if (picture.save(QString::fromLocal8Bit(path)))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path);
    return false;
}

void PressKey(QWidget* target, Qt::Key key)
{
    // Press, then release, each delivered at once through sendEvent, so the key is handled before
    // this returns.
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

void LightHeart(Form1& window)
{
    auto* grid = window.findChild<LedGrid*>(QStringLiteral("LedGrid"));
    // LEDs are numbered from 1 down each column, ten to a column: row 0, column 2 gives 2 × 10 + 0
    // + 1 = 21.
    for (std::size_t row = 0; row < Heart.size(); ++row)
        for (std::size_t column = 0; column < Heart[row].size(); ++column)
            if (Heart[row][column] == 'X')
                grid->SwitchLed(static_cast<int>(column * Heart.size() + row + 1));
}

QPalette DarkDesktop()
{
    // The palette derives its roles from this one color; the text roles and Base are then set by
    // hand.
    QPalette palette(QColor(53, 53, 53));
    palette.setColor(QPalette::WindowText, QColor(240, 240, 240));
    palette.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    palette.setColor(QPalette::Text, QColor(240, 240, 240));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    return palette;
}
