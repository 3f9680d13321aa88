/*
 * Paints, sizes and steers the toggle of one LED, and works out the tooltip text and the
 * keyboard's next LED for it. Sizes and caption places are static, so the caption fitting can
 * measure them before any toggle exists. Painting draws a raised or sunken frame, then the caption
 * chosen for the device pixel ratio, then the focus ring. A key press either moves the grid's
 * focus through LedAfterKey or goes to QAbstractButton, which handles Space.
 */
#include "LedToggle.h"

#include "Bevel.h"
#include "Colours.h"
#include "Layout.h"
#include "LedCaption.h"
#include "LedGrid.h"
#include "LedPattern.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

namespace {

// The focus ring lies on the first pixels inside the frame.
constexpr int FocusRingInset = LedToggle::FrameWidth;

// A position in the toggle's pixels moved onto whole device pixels, so that
// a caption drawn there looks the same as where the fitting measured it.
qreal OnDevicePixel(qreal position, qreal pixelRatio)
{
    // Rounded in device pixels and scaled back: 10.3 at ratio 1.5 is 15.45 device pixels, rounded
    // to 15, which is 10.0 again.
    return std::round(position * pixelRatio) / pixelRatio;
}

} // namespace

// The row is the LED's bit in its column word, so its value is 1 shifted by the row: LED 15 is row
// 4, worth 16.
QString LedToolTip(int led)
{
    const int row = RowOfLed(led);
    return QStringLiteral("LED %1: Spalte %2, Bit %3, Wert %4")
        .arg(led)
        .arg(ColumnOfLed(led))
        .arg(row)
        .arg(1 << row);
}

// Columns count from 1 to ColumnCount and rows from 0 to RowCount - 1, so the edge tests differ by
// one; LEDs count from 1, which leaves 0 free to mean "not a moving key".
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
        // Without Ctrl, Home stays in the row and goes to its first column; with Ctrl it goes to
        // LED 1.
        return control ? 1 : LedAt(1, row);
    case Qt::Key_End:
        return control ? LedCount : LedAt(ColumnCount, row);
    default:
        return 0;
    }
}

LedToggle::LedToggle(int led, QWidget* parent)
    : OpaqueAfterPolish(parent), led_(led)
{
    setCheckable(true);
    setText(QString::number(led));
    setAccessibleName(QStringLiteral("LED %1").arg(led));
    setToolTip(LedToolTip(led));
    // The toggle never takes the focus itself, neither by click nor by Tab.
    setFocusPolicy(Qt::NoFocus);
}

QSize LedToggle::Size()
{
    return ToPixels(LedToggleTwips(1)).size();
}

QRect LedToggle::CaptionBox()
{
    // One pixel inside the focus ring: the frame's two pixels plus one, so three pixels are cut
    // from each side.
    const int inset = FocusRingInset + 1;
    return QRect(QPoint(0, 0), Size()).adjusted(inset, inset, -inset, -inset);
}

// Across, the caption is centred: a toggle 30 wide and a caption 17 wide give 6.5, which becomes 7
// at ratio 1 but stays 6.5 at ratio 2.
QPointF LedToggle::CaptionOrigin(const QSizeF& size, qreal inkMiddle, qreal pixelRatio)
{
    const QSizeF toggle = Size();
    return {OnDevicePixel((toggle.width() - size.width()) / 2, pixelRatio),
            OnDevicePixel(toggle.height() / 2 - inkMiddle, pixelRatio)};
}

QSize LedToggle::sizeHint() const
{
    return Size();
}

void LedToggle::keyPressEvent(QKeyEvent* event)
{
    // Any key shows where the keyboard is, the very first one too.
    if (!window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // Set before the move, so the ring is drawn from the first key on; update() repaints this
        // toggle even when the key moves nothing.
        window()->setAttribute(Qt::WA_KeyboardFocusChange);
        update();
    }
    const int next = LedAfterKey(led_, event->key(), event->modifiers());
    // Space and any other key go to the button's own handling, which switches the LED.
    if (next == 0) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // Only a toggle placed in a LedGrid moves the focus; elsewhere the key is still accepted.
    if (auto* grid = qobject_cast<LedGrid*>(parentWidget()))
        grid->FocusLed(next);
    event->accept();
}

void LedToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Colours::LedToggleFace);
    // A toggle held down under the mouse already looks sunken, before the release switches it.
    const bool on = isChecked() || isDown();
    const QRect inner = area.adjusted(1, 1, -1, -1);
    if (on) {
        DrawRing(painter, area, BevelColours::Dark, BevelColours::Highlight);
        DrawRing(painter, inner, Colours::LedToggleOnFrame, Colours::LedToggleOnFrame);
    } else {
        DrawRing(painter, area, BevelColours::Highlight, BevelColours::Dark);
        DrawRing(painter, inner, BevelColours::Light, BevelColours::Shadow);
    }

    // Fitted to the pixel ratio the toggle is painted at: a caption that
    // fits at one ratio may be cut at another.
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    const LedCaptionLook& look = LedCaptionAt(pixelRatio);
    // Captions are indexed from 0, LEDs from 1.
    const QStaticText& text = look.captions[static_cast<std::size_t>(led_ - 1)];
    // The first LedsWithBlackCaption LEDs have a caption colour of their own; the others follow
    // the palette's button text.
    const QColor caption = led_ <= Colours::LedsWithBlackCaption ? Colours::FirstLedCaptions
                                                                 : QApplication::palette().color(QPalette::ButtonText);
    painter.setPen(caption);
    painter.setFont(look.font);
    painter.drawStaticText(CaptionOrigin(text.size(), look.inkMiddle, pixelRatio) + QPointF(look.across, 0), text);

    // The keyboard's place, shown once the keyboard has been used.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // Same inset as the frame's width, so the ring covers the first pixels inside the frame
        // and leaves the caption box untouched.
        const QRect ring = area.adjusted(FocusRingInset, FocusRingInset, -FocusRingInset, -FocusRingInset);
        const QColor mark = on ? Colours::LedFocusRingSunken : Colours::LedFocusRingRaised;
        DrawRing(painter, ring, mark, mark);
    }
}
