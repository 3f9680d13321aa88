#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QPointF>

class QPainter;

#include <vector>

// How the LED toggles' captions are drawn at one device pixel ratio: the
// window's default font, narrowed, and made smaller only if narrowing is not
// enough, until the ink of every three-digit caption stays inside the
// toggle's caption box (LedToggle::CaptionBox). Glyphs are rendered at each
// ratio on its own device pixels, so a font that fits at one ratio may be
// cut at another: each ratio has its own, fitted the first time a toggle is
// painted at it and kept for the whole run.
// One caption laid out: its glyphs, placed from its top left corner, and
// the width of its advance.
struct LedCaptionText {
    QGlyphRun glyphs;
    qreal width = 0;

    void Draw(QPainter& painter, QPointF topLeft) const;
};

struct LedCaptionLook {
    QFont font;
    // From a caption's top down to the middle of its digits' ink.
    qreal inkMiddle = 0;
    // How far every caption moves right of where its advance would centre
    // it, so that the widest captions' ink stands in the middle: a whole
    // number of device pixels.
    qreal across = 0;
    // The caption of LED n at n - 1, laid out in `font` once for all
    // toggles.
    std::vector<LedCaptionText> captions;
    qreal pixelRatio = 1;
    // How far a pressed toggle's caption moves, by the number of its
    // digits less one: measured the first time it is asked for.
    mutable std::vector<QPointF> pressedShifts;
};

// The window's standard font fitted at `pixelRatio`: valid for the whole
// run, the same object each time for one ratio.
const LedCaptionLook& LedCaptionAt(qreal pixelRatio);

// The font `standard` fitted at `pixelRatio` by trying it. The pressed
// shifts are left to PressedCaptionShift.
LedCaptionLook FittedLedCaptions(QFont standard, qreal pixelRatio);

// How far the caption of LED `led` moves on a pressed toggle: a pixel right
// and a pixel down, each where its ink still stays inside the caption box,
// so that the press shows in the caption too. In the toggle's pixels, on
// whole device pixels.
QPointF PressedCaptionShift(const LedCaptionLook& look, int led);
