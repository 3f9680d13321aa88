#pragma once

#include "grid/LedGridFaces.h"
#include "LedPattern.h"
#include "Region.h"

#include <QWidget>

#include <array>
#include <optional>

class LedToggle;

// The 120 LED toggles (its LedToggle children, Check1 ... Check120), painted
// by the grid in one paint event with the window's grey between them, copied
// from faces drawn once (LedGridFaces.h) where that gives the same pixels. A
// change of one LED repaints its square; a change of many, the bounds of
// all of them at once.
//
// For the keyboard the grid is one Tab stop, on the LED the keyboard was on
// last, LED 1 at start; inside it the arrow keys, Home and End move
// (LedAfterKey) and Space switches the LED. A click does not take the
// focus, so a click repaints nothing but the toggle and its indicator.
// Tooltips tell the LED under the pointer.
class LedGrid : public QWidget {
    Q_OBJECT

public:
    explicit LedGrid(QWidget* parent);

    // Stands where the layout table puts the toggles, at `zoom` (1.5 for
    // 150 %), every toggle drawn that much larger.
    void SetZoom(qreal zoom);

    LedToggle* Toggle(int led) const { return toggles_[led - 1]; }
    // The LED whose toggle stands at a point of the grid, 0 for none.
    int LedAt(QPoint point) const;

    // Shows `pattern`: only the toggles whose state changes are repainted.
    void SetPattern(const LedPattern& pattern);

    // The LED the keyboard is on, or comes back to by Tab.
    int FocusedLed() const { return focused_; }
    // Gives the grid the keyboard, on LED `led`.
    void FocusLed(int led);
    // LED `led` switched as Space or a screen reader switches it: asked
    // for, through LedSwitched; the pattern then shows it.
    void SwitchLed(int led);

    // Marks the LEDs of `box` as selected (SelectionMark.h); none for no
    // mark.
    void SetMarkedBox(const std::optional<BoardBox>& box);

signals:
    void LedSwitched(int led, bool on);
    // The keyboard went to another LED of the grid.
    void FocusMoved(int led);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Where the grid stands in the window at `zoom`.
    static QRect GridAt(qreal zoom);
    bool ShowsFocusRing() const;
    // The bounds of the marked LEDs' toggles, empty for none.
    QRect MarkedLeds() const;
    void TellFocus() const;

    std::array<LedToggle*, LedCount> toggles_{};
    LedGridFaces faces_;
    int focused_ = 1;
    std::optional<BoardBox> marked_;
};
