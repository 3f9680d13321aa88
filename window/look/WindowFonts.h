#pragma once

#include "look/Layout.h"

#include <QFont>

// The window's fonts: "MS Sans Serif", as the board's tools always were;
// where that font is missing, a metric-compatible sans-serif stands in, so
// that every caption fits its control.
struct WindowFonts {
    QFont heading;     // 9.75 pt bold
    QFont bold;        // 8.25 pt bold
    QFont standard;    // 8.25 pt, the window's default font; the LED captions
                       // are fitted from it (LedCaption.h)

    const QFont& For(FontRole role) const;
};

inline constexpr char WindowFontFamily[] = "MS Sans Serif";

// `font` at a zoom (1.5 for 150 %): its pixel size times the zoom, to the
// whole pixel below, so a text that fits its control at 100 % still fits.
QFont ZoomedFont(const QFont& font, qreal zoom);

// Resolved once, on first use, after a QGuiApplication exists.
const WindowFonts& Fonts();
