#pragma once

#include "OpaqueAfterPolish.h"

#include <QAbstractButton>
#include <QPointF>
#include <QSizeF>

// The toggle of one LED (Check1 ... Check120): a red two-state button that
// stays pressed while its LED is on, captioned with the LED's number. It
// paints itself, so the red is exactly the board's red whatever the style.
//
// Off it is raised: a two-pixel bevel, white and light grey along its top
// and left edges, black and grey along its bottom and right. On it is
// sunken: a two-pixel dark frame, light only along its outer bottom and
// right edge. So the two differ all round the edge, in lightness as much as
// in colour. The caption stays where it is: three digits need every pixel
// inside the frame. The keyboard's place is a ring just inside the frame,
// around the caption: black on a raised toggle, white on a sunken one, so
// that it stands out against the red and against the frame beside it.
//
// Keyboard: the grid is one Tab stop (LedGrid.h); inside it the arrow keys,
// Home and End move, Space switches the LED. A click does not take the
// focus, so a click repaints nothing but the toggle and its indicator.
class LedToggle : public OpaqueAfterPolish<QAbstractButton> {
    Q_OBJECT

public:
    LedToggle(int led, QWidget* parent);

    int Led() const { return led_; }

    // The toggle's size, and the width of its frame, off and on.
    static QSize Size();
    static constexpr int FrameWidth = 2;
    // Where the caption's ink must stay: inside the focus ring, which lies
    // just inside the wider frame.
    static QRect CaptionBox();
    // Where a caption of `size` is drawn at `pixelRatio` (its top left, in
    // the toggle's pixels, on whole device pixels): across, in the middle;
    // down, so that the middle of its ink, `inkMiddle` below its top, is the
    // toggle's middle.
    static QPointF CaptionOrigin(const QSizeF& size, qreal inkMiddle, qreal pixelRatio);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int led_;
};

// "LED 15: Spalte 2, Bit 4, Wert 16": where the LED stands in the column
// word and what it adds to it.
QString LedToolTip(int led);

// The LED the keyboard moves to from `led`: the neighbour for an arrow key
// (`led` itself at the edge of the grid), the first or last LED of the row
// for Home or End, LED 1 or LED 120 for Ctrl+Home or Ctrl+End; 0 for any
// other key.
int LedAfterKey(int led, int key, Qt::KeyboardModifiers modifiers);
