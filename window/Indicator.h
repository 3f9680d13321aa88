#pragma once

#include <QObject>
#include <QRect>

class QColor;
class QPainter;
class QWidget;

// The indicator of one LED on the board picture (Shape1 ... Shape120): a
// small square with a one-pixel border in the window-text colour, filled
// bright red while its LED is on and dark red while it is off. The board
// picture paints all 120 over itself, so an indicator is a light object
// that knows its place and state rather than a widget of its own; screen
// readers still find each one (IndicatorAccessibility.h).
class Indicator : public QObject {
    Q_OBJECT

public:
    // Lies on `picture` at `place`, in the picture's coordinates.
    Indicator(int led, const QRect& place, QWidget* picture);

    int Led() const { return led_; }
    QRect Place() const { return place_; }
    bool IsLit() const { return lit_; }
    // Shows the LED lit or dark and tells screen readers; whether that
    // changed anything. The picture repaints.
    bool SetLit(bool lit);

    void Paint(QPainter& painter, const QColor& border) const;

private:
    int led_;
    QRect place_;
    bool lit_ = false;
};
