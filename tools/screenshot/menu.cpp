// Makes the README's picture of the pattern's context menu, open over the
// window: a heart lit on the board and moved one column to the right, so
// the menu offers to take that back.
//
//   zelvan_menu_screenshot <picture.png> [scale factor]

#include "form/Form1.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>

namespace {

// The menu as a right-click on the centre of LED `led` opens it.
QMenu* OpenMenuOn(Form1& window, int led)
{
    auto* grid = window.findChild<LedGrid*>(QStringLiteral("LedGrid"));
    const QPoint centre = grid->Toggle(led)->Place().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, grid->mapToGlobal(centre));
    QApplication::sendEvent(grid, &event);
    return window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s <picture.png> [scale factor]\n", argv[0]);
        return 2;
    }
    DrawWithoutScreen(argc == 3 ? argv[2] : nullptr);
    QApplication application(argc, argv);
    QTranslator qtTexts;
    InstallGermanQtTexts(qtTexts);

    NoDialog dialog;
    NoReport report;
    Form1 window(dialog, report);
    window.show();
    LightHeart(window);

    QMenu* menu = OpenMenuOn(window, 35);
    if (menu == nullptr) {
        std::fprintf(stderr, "the context menu did not open\n");
        return 1;
    }
    menu->hide();
    window.findChild<QAction*>(QStringLiteral("ShiftRight"))->trigger();
    menu = OpenMenuOn(window, 35);
    QApplication::processEvents();

    // The menu is a window of its own: both are drawn where they stand on
    // the screen, on a canvas that holds them both.
    const QRect windowArea(window.mapToGlobal(QPoint(0, 0)), window.size());
    const QRect menuArea(menu->pos(), menu->size());
    const QRect canvasArea = windowArea.united(menuArea);
    const QPixmap windowShot = window.grab();
    QPixmap canvas(canvasArea.size() * windowShot.devicePixelRatio());
    canvas.setDevicePixelRatio(windowShot.devicePixelRatio());
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.drawPixmap(windowArea.topLeft() - canvasArea.topLeft(), windowShot);
        painter.drawPixmap(menuArea.topLeft() - canvasArea.topLeft(), menu->grab());
    }
    return SaveShot(canvas, argv[1]) ? 0 : 1;
}
