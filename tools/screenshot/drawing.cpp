// Makes the README's pictures of the drawing tools: a rectangle drawn and
// an ellipse being dragged on the grid beside it, previewed on the board
// picture alone; and a heart with a selection over its left half. Each is driven as a user drives it.
//
//   zelvan_drawing_screenshot <shape.png> <selection.png> [scale factor] [dark]

#include "form/Form1.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "LedPattern.h"
#include "QtTexts.h"
#include "ShotScene.h"

#include <QAction>
#include <QApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QTranslator>

#include <cstdio>
#include <string_view>

namespace {

void Trigger(Form1& window, const char* action)
{
    window.findChild<QAction*>(QString::fromLatin1(action))->trigger();
}

void Mouse(LedGrid& grid, QEvent::Type type, int led)
{
    const QPointF at = grid.Toggle(led)->Place().center();
    QMouseEvent event(type, at, grid.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &event);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3 || argc > 5 || (argc == 5 && std::string_view(argv[4]) != "dark")) {
        std::fprintf(stderr, "usage: %s <shape.png> <selection.png> [scale factor] [dark]\n", argv[0]);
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
    Form1 window(dialog, report);
    window.show();
    auto& grid = *window.findChild<LedGrid*>(QStringLiteral("LedGrid"));

    Trigger(window, "ToolRectangle");
    Mouse(grid, QEvent::MouseButtonPress, LedAt(1, 1));
    Mouse(grid, QEvent::MouseMove, LedAt(5, 8));
    Mouse(grid, QEvent::MouseButtonRelease, LedAt(5, 8));
    // The ellipse pressed beside it and dragged, not yet let go.
    Trigger(window, "ToolEllipse");
    Mouse(grid, QEvent::MouseButtonPress, LedAt(6, 0));
    Mouse(grid, QEvent::MouseMove, LedAt(9, 5));
    Mouse(grid, QEvent::MouseMove, LedAt(12, 9));
    QApplication::processEvents();
    if (!SaveShot(window.grab(), argv[1]))
        return 1;
    PressKey(&grid, Qt::Key_Escape);
    Mouse(grid, QEvent::MouseButtonRelease, LedAt(12, 9));
    Trigger(window, "Undo");

    LightHeart(window);

    Trigger(window, "ToolSelect");
    Mouse(grid, QEvent::MouseButtonPress, LedAt(1, 1));
    Mouse(grid, QEvent::MouseMove, LedAt(4, 5));
    Mouse(grid, QEvent::MouseButtonRelease, LedAt(4, 5));
    QApplication::processEvents();
    return SaveShot(window.grab(), argv[2]) ? 0 : 1;
}
