#pragma once

class QColor;
class QPainter;

// The captions of the raised toggles as the build drew them in the fitted
// font (LedCaptionsBuilt.h), shown while the window's standard font is the
// one the build asked for: so the window's first paint opens no font for its
// 120 captions. Only where that gives exactly the pixels the font draws: in
// black, at the ratios the build drew, on whole device pixels.

// Draws LED `led`'s caption in `colour` on its raised toggle, `painter` at
// the toggle's top left; false, drawing nothing, where the build's captions
// do not serve.
bool DrawBuiltLedCaption(QPainter& painter, int led, const QColor& colour);
