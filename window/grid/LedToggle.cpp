#include "grid/LedToggle.h"

#include "grid/LedCaption.h"
#include "grid/LedGrid.h"
#include "LedPattern.h"
#include "look/Bevel.h"
#include "look/Colours.h"
#include "look/Layout.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

#include <cmath>

QString LedToolTip(int led)
{
    const int row = RowOfLed(led);
    return QStringLiteral("LED %1: Spalte %2, Bit %3, Wert %4")
        .arg(led)
        .arg(ColumnOfLed(led))
        .arg(row)
        .arg(1 << row);
}

int LedAfterKey(int led, int key, Qt::KeyboardModifiers modifiers)
{
    const int column = ColumnOfLed(led);
    const int row = RowOfLed(led);
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    switch (key) {
    case Qt::Key_Up:
        return row > 0 ? LedAt(column, row - 1) : led;
    case Qt::Key_Down:
        return row < RowCount - 1 ? LedAt(column, row + 1) : led;
    case Qt::Key_Left:
        return column > 1 ? LedAt(column - 1, row) : led;
    case Qt::Key_Right:
        return column < ColumnCount ? LedAt(column + 1, row) : led;
    case Qt::Key_Home:
        return control ? 1 : LedAt(1, row);
    case Qt::Key_End:
        return control ? LedCount : LedAt(ColumnCount, row);
    default:
        return 0;
    }
}

LedToggle::LedToggle(int led, const QRect& place, LedGrid* grid)
    : QObject(grid), led_(led), placeAtFull_(place), place_(place)
{
}

void LedToggle::SetZoom(qreal zoom)
{
    place_ = Zoomed(placeAtFull_, zoom);
}

// Scaled to fill its place, which is a whole number of pixels at any zoom.
void LedToggle::DrawInOwnPixels(QPainter& painter) const
{
    const qreal scale = static_cast<qreal>(place_.width()) / placeAtFull_.width();
    painter.translate(place_.topLeft());
    painter.scale(scale, scale);
}

QString LedToggle::toolTip() const
{
    return LedToolTip(led_);
}

bool LedToggle::SetChecked(bool on)
{
    if (on == checked_)
        return false;
    checked_ = on;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
    return true;
}

namespace {

// A position in the toggle's pixels moved onto whole device pixels, so that
// a caption drawn there looks the same as where the fitting measured it.
qreal OnDevicePixel(qreal position, qreal pixelRatio)
{
    return std::round(position * pixelRatio) / pixelRatio;
}

} // namespace

QSize LedToggle::Size()
{
    return ToPixels(LedToggleTwips(1)).size();
}

QRect LedToggle::CaptionBox()
{
    const int inset = FocusRingInset + 1;
    return QRect(QPoint(0, 0), Size()).adjusted(inset, inset, -inset, -inset);
}

QPointF LedToggle::CaptionOrigin(qreal width, qreal inkMiddle, qreal pixelRatio)
{
    const QSizeF toggle = Size();
    return {OnDevicePixel((toggle.width() - width) / 2, pixelRatio),
            OnDevicePixel(toggle.height() / 2 - inkMiddle, pixelRatio)};
}

namespace {

// The toggle's frame and face, without its caption, raised or pressed.
void PaintFrame(QPainter& painter, bool on)
{
    const QRect area(QPoint(0, 0), LedToggle::Size());
    painter.fillRect(area, Colours::LedToggleFace);
    const QRect inner = area.adjusted(1, 1, -1, -1);
    if (on) {
        // Every other device pixel, the first red, whatever the scale: the
        // pattern is drawn on device pixels from the brush's origin.
        painter.setBrushOrigin(0, 0);
        const int frame = LedToggle::FrameWidth;
        painter.fillRect(area.adjusted(frame, frame, -frame, -frame),
                         QBrush(Colours::LedToggleOnDither, Qt::Dense4Pattern));
        DrawRing(painter, area, BevelColours::Dark, BevelColours::Highlight);
        DrawRing(painter, inner, Colours::LedToggleOnFrame, Colours::LedToggleOnFrame);
    } else {
        DrawRing(painter, area, BevelColours::Highlight, BevelColours::Dark);
        DrawRing(painter, inner, BevelColours::Light, BevelColours::Shadow);
    }
}

} // namespace

void LedToggle::PaintFace(QPainter& painter, bool on) const
{
    const QTransform grid = painter.worldTransform();
    DrawInOwnPixels(painter);
    PaintFrame(painter, on);
    PaintCaption(painter, on);
    painter.setWorldTransform(grid);
}

void LedToggle::PaintCaption(QPainter& painter, bool on) const
{
    // Fitted to the pixel ratio the toggle is painted at: a caption that
    // fits at one ratio may be cut at another. Taken from the painter, so
    // that a grid rendered into a picture of another ratio fits it too.
    const qreal pixelRatio = painter.deviceTransform().m11();
    const LedCaptionLook& look = LedCaptionAt(pixelRatio);
    const LedCaptionText& caption = look.captions[static_cast<std::size_t>(led_ - 1)];
    QPointF origin = CaptionOrigin(caption.width, look.inkMiddle, pixelRatio) + QPointF(look.across, 0);
    if (on) {
        origin += PressedCaptionShift(look, led_);
        // A device pixel of plain red round the digits keeps the dither
        // from breaking them up, light captions above all.
        painter.setPen(Colours::LedToggleFace);
        const qreal pixel = 1 / pixelRatio;
        for (QPointF beside : {QPointF(-pixel, 0), QPointF(pixel, 0), QPointF(0, -pixel), QPointF(0, pixel)})
            caption.Draw(painter, origin + beside);
    }
    painter.setPen(LedCaptionColour(led_));
    caption.Draw(painter, origin);
}

void LedToggle::PaintFocusRing(QPainter& painter) const
{
    const QTransform grid = painter.worldTransform();
    DrawInOwnPixels(painter);
    const QRect ring =
        QRect(QPoint(0, 0), Size()).adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset);
    const QColor mark = checked_ ? Colours::LedFocusRingSunken : Colours::LedFocusRingRaised;
    DrawRing(painter, ring, mark, mark);
    painter.setWorldTransform(grid);
}

QColor LedCaptionColour(int led)
{
    return led <= Colours::LedsWithBlackCaption ? Colours::FirstLedCaptions
                                                : QApplication::palette().color(QPalette::ButtonText);
}
