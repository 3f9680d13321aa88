#pragma once

#include "LedPattern.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class QUndoStack;
class QWidget;

// The context menu of the LED grid and the board picture (PatternMenu):
// undo and redo, the column and row of the LED under the pointer, the edits
// of the whole pattern, and copying and pasting the program lines. Built the
// first time it opens, so the window starts without it.
class PatternMenu : public QObject {
    Q_OBJECT

public:
    using Edit = std::function<LedPattern(const LedPattern&)>;
    struct Handlers {
        // Applies `edit` to the pattern on screen as a step named `name`.
        std::function<void(const QString& name, const Edit& edit)> edit;
        std::function<void()> copyLines;
        std::function<void()> pasteLines;
    };

    PatternMenu(QUndoStack& steps, Handlers handlers, QWidget& owner);

    // Opens at `globalPos`; `led` (1 to 120) adds its column and row, 0 none.
    void Open(const QPoint& globalPos, int led);

private:
    void Build();
    QAction* AddEntry(const char* name, std::function<void()> run);
    void OfferColumnAndRow(int led);

    QUndoStack& steps_;
    Handlers handlers_;
    QWidget& owner_;

    QMenu* menu_ = nullptr;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
    // Spalte ein, Spalte aus, Zeile ein, Zeile aus, and the line below them.
    std::array<QAction*, 5> columnAndRow_{};
    int led_ = 0;
};
