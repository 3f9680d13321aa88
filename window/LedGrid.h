#pragma once

#include "LedPattern.h"

#include <QWidget>

#include <array>

class LedToggle;

// The 120 LED toggles (Check1 ... Check120) in their holder, as large as
// their grid: it paints the window's grey between them. So the window's
// first paint and every bulk change of the toggles deal with one rectangle
// for the grid instead of 120.
//
// For the keyboard the grid is one Tab stop: only the LED the keyboard
// was on last can take the focus by Tab, LED 1 at start, and the keys
// inside the grid move it (LedAfterKey).
class LedGrid : public QWidget {
    Q_OBJECT

public:
    explicit LedGrid(QWidget* parent);

    LedToggle* Toggle(int led) const { return toggles_[led - 1]; }
    // The LED whose toggle stands at a point of the grid, 0 for none.
    int LedAt(QPoint point) const;

    // Shows `pattern`: only the toggles whose state changes are switched.
    void SetPattern(const LedPattern& pattern);

    // Gives LED `led` the keyboard and makes it the grid's Tab stop.
    void FocusLed(int led);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<LedToggle*, LedCount> toggles_{};
    LedToggle* tabStop_ = nullptr;
};
