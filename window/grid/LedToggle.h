#pragma once

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <QSizeF>
#include <QString>

class LedGrid;
class QPainter;

// The toggle of one LED (Check1 ... Check120): a red two-state button that
// stays pressed while its LED is on, captioned with the LED's number. The
// grid paints all 120 itself, so a toggle is a light object that knows its
// place and state rather than a widget of its own; screen readers still find
// each one as a button (LedToggleAccessibility.h). Its state, caption and
// tooltip are read as a button's are, isChecked(), text() and toolTip().
//
// Off it is raised: a two-pixel bevel, white and light grey along its top
// and left edges, black and grey along its bottom and right, around a red
// face. On it is sunken: a two-pixel dark frame, light only along its outer
// bottom and right edge, around the red dithered with white, every other
// pixel, and its caption a pixel further right and down where the caption
// box leaves room. So the two differ all round the edge and across the face,
// in lightness as much as in colour, and read apart in greyscale. The
// keyboard's place is a ring just inside the frame, around the caption:
// navy on a raised toggle, yellow on a sunken one, colours no frame has, so
// that it stands out against the red and against the frame beside it and
// is never taken for the frame of a pressed toggle.
class LedToggle : public QObject {
    Q_OBJECT

public:
    // Lies on `grid` at `place`, in the grid's coordinates at 100 %.
    LedToggle(int led, const QRect& place, LedGrid* grid);

    int Led() const { return led_; }
    // Where it lies on the grid at the window's zoom.
    QRect Place() const { return place_; }
    // The grid is shown at `zoom` (1.5 for 150 %): the toggle's place and
    // every pixel of its look grow by it.
    void SetZoom(qreal zoom);
    bool isChecked() const { return checked_; }
    QString text() const { return QString::number(led_); }
    QString toolTip() const;

    // Shows the LED on or off and tells screen readers; whether that
    // changed anything. The grid repaints.
    bool SetChecked(bool on);

    // Paints the toggle at its place and zoom as it looks on or off,
    // whatever its state, without the keyboard's ring; then the ring alone,
    // over it.
    void PaintFace(QPainter& painter, bool on) const;
    void PaintFocusRing(QPainter& painter) const;

    // The toggle's size at 100 %, and the width of its frame, off and on;
    // these and the caption's box are in the toggle's own pixels, which
    // the zoom scales.
    static QSize Size();
    static constexpr int FrameWidth = 2;
    // The focus ring lies on the first pixels inside the frame.
    static constexpr int FocusRingInset = FrameWidth;
    // Where the caption's ink must stay: inside the focus ring, which lies
    // just inside the wider frame.
    static QRect CaptionBox();
    // Where a caption `width` wide is drawn at `pixelRatio` (its top left,
    // in the toggle's pixels, on whole device pixels): across, in the middle;
    // down, so that the middle of its ink, `inkMiddle` below its top, is the
    // toggle's middle.
    static QPointF CaptionOrigin(qreal width, qreal inkMiddle, qreal pixelRatio);

private:
    // The caption, in the toggle's pixels, as the font draws it.
    void PaintCaption(QPainter& painter, bool on) const;
    // `painter` set to draw in the toggle's own pixels, at its place and zoom.
    void DrawInOwnPixels(QPainter& painter) const;

    int led_;
    QRect placeAtFull_;
    QRect place_;
    bool checked_ = false;
};

// The colour of LED `led`'s caption: black for the first ones, the
// system's button text for the others.
QColor LedCaptionColour(int led);

// "LED 15: Spalte 2, Bit 4, Wert 16": where the LED stands in the column
// word and what it adds to it.
QString LedToolTip(int led);

// The LED the keyboard moves to from `led`: the neighbour for an arrow key
// (`led` itself at the edge of the grid), the first or last LED of the row
// for Home or End, LED 1 or LED 120 for Ctrl+Home or Ctrl+End; 0 for any
// other key.
int LedAfterKey(int led, int key, Qt::KeyboardModifiers modifiers);
