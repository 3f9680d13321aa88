#pragma once

#include <QList>
#include <QObject>

#include <functional>

class QAction;
class QWidget;

// F6 and Shift+F6: the keyboard goes from pane to pane of the window, the
// grid, the board picture, the sequence's strip and its fields, and round
// to the grid again, where Tab would take a stop at every button between.
// Panes not shown are passed over.
class PaneCycle : public QObject {
    Q_OBJECT

public:
    // `panes` gives them in their order; the actions are added to `window`.
    PaneCycle(QWidget& window, std::function<QList<QWidget*>()> panes);

    QAction* Next() const { return next_; }
    QAction* Previous() const { return previous_; }

private:
    void Go(int step);

    std::function<QList<QWidget*>()> panes_;
    QAction* next_ = nullptr;
    QAction* previous_ = nullptr;
};
