#pragma once

#include "LedPattern.h"
#include "Region.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class Indicator;

// The picture of the board's LED field (Image1), stretched to fill its
// rectangle, with the LEDs' indicators (its Indicator children) over it.
// The drawing is rendered at build time at pixel ratios 1 and 2; the picture
// shows the one that has its size on the screen, so it stays sharp on
// high-DPI screens. Any other size (another ratio, a zoom) renders the
// drawing itself at that size, once: the pictures drawn are kept, one for
// each size and ratio shown, so going back to a zoom draws nothing anew.
// Only where Qt's SVG reader is missing is the finer picture scaled
// smoothly instead. The built pictures are drawn from the resources in
// place, not copied.
//
// The mouse switches LEDs on the picture as on the grid: each LED answers
// in the square around its indicator, as wide as the indicators' spacing.
class BoardPicture : public QWidget {
    Q_OBJECT

public:
    explicit BoardPicture(QWidget* parent);

    // Puts the indicators (Shape1 ... Shape120) over the picture at their
    // places in the window; the picture must stand at its own place first.
    void PlaceIndicators();

    // Stands where the layout table puts Image1, at `zoom` (1.5 for 150 %),
    // the indicators over it by the same zoom.
    void SetZoom(qreal zoom);

    void SetPattern(const LedPattern& pattern);
    // The LEDs to show as lit in the frame before (Indicator::SetGhost);
    // all off for none.
    void SetGhosts(const LedPattern& ghosts);
    // The LED at a point of the picture, 0 for none.
    int LedAt(QPoint point) const;
    // Marks the LEDs of `box` as selected (SelectionMark.h); none for no
    // mark.
    void SetMarkedBox(const std::optional<BoardBox>& box);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Sets each indicator by `set` from `values` and repaints, once, the
    // bounds of those whose look changed.
    void SetAll(const LedPattern& values, bool (Indicator::*set)(bool));

    QRect MarkedLeds() const;

    std::array<Indicator*, LedCount> indicators_{};
    std::optional<BoardBox> marked_;
    // One for each size and pixel ratio the picture has been shown at.
    std::vector<QImage> drawn_;
};
