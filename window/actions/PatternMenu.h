#pragma once

#include "actions/PatternActions.h"

#include <QObject>

#include <array>

class PatternDocument;
class QAction;
class QMenu;
class QPoint;
class QWidget;

// The context menu of the LED grid and the board picture (PatternMenu):
// undo and redo, the column and row of the LED under the pointer, the edits
// of the whole pattern, copying and pasting the program lines, and the
// window's further entries (`more`, "Bildfolge…"); the window's own
// actions, so the menu shows their keys and state.
class PatternMenu : public QObject {
    Q_OBJECT

public:
    PatternMenu(const PatternActions& actions, const QList<QAction*>& more, PatternDocument& document, QWidget& owner);

    // Opens at `globalPos`; `led` (1 to 120) adds its column and row, 0 none.
    void Open(const QPoint& globalPos, int led);

private:
    void Build();
    void OfferColumnAndRow(int led);

    PatternActions actions_;
    QList<QAction*> more_;
    PatternDocument& document_;
    QWidget& owner_;

    QMenu* menu_ = nullptr;
    // Spalte ein, Spalte aus, Zeile ein, Zeile aus, and the line below them.
    std::array<QAction*, 5> columnAndRow_{};
    int led_ = 0;
};
