#pragma once

#include <QObject>
#include <QRect>

class QColor;
class QPainter;
class QWidget;

// The indicator of one LED on the board picture (Shape1 ... Shape120): a
// small square with a one-pixel border in the window-text colour, filled
// bright red while its LED is on and dark red while it is off; an LED that
// is off but was lit in the frame before can be shown as such, in a dim red
// between the two (a ghost of the previous frame). The board
// picture paints all 120 over itself, so an indicator is a light object
// that knows its place and state rather than a widget of its own; screen
// readers still find each one (IndicatorAccessibility.h).
class Indicator : public QObject {
    Q_OBJECT

public:
    // Lies on `picture` at `place`, in the picture's coordinates at 100 %.
    Indicator(int led, const QRect& place, QWidget* picture);

    int Led() const { return led_; }
    // Where it lies on the picture at the window's zoom.
    QRect Place() const { return place_; }
    // The picture is shown at `zoom` (1.5 for 150 %): the square, its
    // border too, grows by it.
    void SetZoom(qreal zoom);
    bool IsLit() const { return lit_; }
    bool IsGhost() const { return ghost_; }
    // Shows the LED lit or dark and tells screen readers; whether that
    // changed anything. The picture repaints.
    bool SetLit(bool lit);
    // Shows a dark LED as lit in the frame before; whether that changed
    // what it shows.
    bool SetGhost(bool ghost);

    void Paint(QPainter& painter, const QColor& border) const;

private:
    int led_;
    QRect placeAtFull_;
    QRect place_;
    bool lit_ = false;
    bool ghost_ = false;
};
