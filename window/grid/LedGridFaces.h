#pragma once

#include "LedPattern.h"

#include <QColor>
#include <QImage>

#include <array>

class LedToggle;
class QPainter;
class QRect;
class QWidget;

// The grid's 120 toggles drawn once all raised and once all pressed, with
// the window's grey between them, so that a change of the whole pattern
// copies each toggle's square from one or the other instead of drawing its
// bevel and caption again. They serve the window's image on the screen only,
// on whole device pixels, drawn at its ratio, in its format and with the
// captions' colour of the moment, where copying gives exactly what drawing
// gives; elsewhere (a fractional ratio, a grab into a picture) the grid
// draws each toggle. The faces are drawn the first time they can serve
// after the grid's first paint, which draws directly, and again when the
// ratio, the screen's image format or the captions' colour changes.
class LedGridFaces {
public:
    using Toggles = std::array<LedToggle*, LedCount>;

    // Paints `area` of `grid` from the faces, drawing them first where they
    // do not fit `painter`; false, painting nothing, where copying would
    // not give what drawing gives.
    bool Paint(QPainter& painter, const QRect& area, const QWidget& grid, const Toggles& toggles);

    // The grid changed its size (a zoom): its next paint draws directly,
    // as its first did, and the faces are drawn anew only after it.
    void Forget();

private:
    void Draw(const QWidget& grid, const Toggles& toggles, qreal pixelRatio, QImage::Format format);

    bool pastFirstPaint_ = false;
    QImage raised_;
    QImage pressed_;
    QColor captions_;
};
