#pragma once

#include <QList>

#include <functional>

class DrawingInput;
class QAction;
class QMenu;
class QWidget;

// The "Zeichnen" menu's actions: the tools, checked while chosen, and the
// commands of the selection. Their keys are shown beside them and work
// while the grid or the board picture has the focus (the tools' keys
// through DrawingInput, the selection's as the areas' own shortcuts), so
// they never stand in the way of the same keys elsewhere.
struct DrawActions {
    QList<QAction*> tools;
    // "Einschalten" and "Ausschalten": the state the shapes and the fill
    // draw in, the chosen one checked; X, shown beside the other, swaps them.
    QList<QAction*> states;
    QAction* selectAll = nullptr;
    QAction* cut = nullptr;
    QAction* switchOff = nullptr;
    QAction* pasteOnAllFrames = nullptr;
    // The context menu's "Zeichnen" with all of them.
    QMenu* menu = nullptr;
};

// Made as children and actions of `window`; `pasteOnAllFrames` runs "In alle Bilder
// einfügen". Select all, cut and switch off (the platform's keys for them)
// work while one of `areas`, the grid or the picture, has the keyboard.
DrawActions AddDrawActions(QWidget& window, DrawingInput& drawing, const QList<QWidget*>& areas,
                           std::function<void()> pasteOnAllFrames);
