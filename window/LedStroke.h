#pragma once

#include "LedPattern.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>

class LedGrid;
class LedToggle;

// The mouse over the LED grid: a press on a toggle switches its LED, and
// while the button is held every toggle the pointer passes over takes the
// same state, until the release. One press to release is one stroke, and
// one step for undo; a plain click is a stroke of one LED.
//
// Installed as the event filter of every toggle, it takes their mouse
// presses, moves and releases. A move is followed along its path in small
// steps, so a fast sweep skips no toggle it crossed. A press also takes the
// focus out of a text field, so that the keys act on the pattern after it.
class LedStroke : public QObject {
    Q_OBJECT

public:
    using Finish = std::function<void(const LedPattern& before, const LedPattern& after, const QString& name)>;

    // `finish` is told each stroke over `grid` once it ends.
    LedStroke(LedGrid& grid, Finish finish, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Begin(LedToggle& toggle, QPoint inGrid);
    void SweepTo(QPoint inGrid);
    void End();
    LedToggle* ToggleAt(QPoint inGrid) const;

    LedGrid& grid_;
    Finish finish_;

    bool active_ = false;
    bool on_ = false;
    QPoint last_;
    LedPattern before_{};
};
