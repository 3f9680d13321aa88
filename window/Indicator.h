#pragma once

#include <QWidget>

// The indicator of one LED on the board picture (Shape1 ... Shape120): a
// small square with a one-pixel border in the window-text colour, filled
// bright red while its LED is on and dark red while it is off. Screen
// readers hear "Anzeige LED n" and "an" or "aus".
class Indicator : public QWidget {
    Q_OBJECT

public:
    Indicator(int led, QWidget* parent);

    bool IsLit() const { return lit_; }
    // Repaints only when the state changes.
    void SetLit(bool lit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool lit_ = false;
};
