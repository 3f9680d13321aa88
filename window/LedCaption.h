#pragma once

#include <QFont>

// How the LED toggles' captions are drawn at one device pixel ratio: the
// window's default font, narrowed, and made smaller only if narrowing is not
// enough, until the ink of every three-digit caption stays inside the
// toggle's caption box (LedToggle::CaptionBox) both off and on. Fonts are
// rendered at each ratio on their own whole device pixels, so a font that
// fits at one ratio may be cut at another: each ratio has its own, fitted
// the first time a toggle is painted at it and kept for the whole run.
struct LedCaptionLook {
    QFont font;
    // From the caption's top down to the middle of its digits' ink.
    qreal inkMiddle = 0;
};

// Valid for the whole run; the same object each time for one ratio.
const LedCaptionLook& LedCaptionAt(qreal pixelRatio);
