#include "CaptionButton.h"

#include "Bevel.h"
#include "Colours.h"

#include <QPainter>

namespace {

// Room between the bevel and the caption; the caption moves one pixel right
// and down while pressed and still stays inside.
constexpr int CaptionMargin = 2;

} // namespace

CaptionButton::CaptionButton(QWidget* parent)
    : OpaqueAfterPolish(parent)
{
    // A command that opens a dialog paints the button raised from the
    // dialog's event loop.
    connect(this, &QAbstractButton::released, this, &CaptionButton::RepaintLater);
}

void CaptionButton::RepaintLater()
{
    if (!updatesEnabled())
        setUpdatesEnabled(true);
}

void CaptionButton::mousePressEvent(QMouseEvent* event)
{
    setUpdatesEnabled(false);
    QAbstractButton::mousePressEvent(event);
    RepaintLater();
}

void CaptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    setUpdatesEnabled(false);
    QAbstractButton::mouseReleaseEvent(event);
    RepaintLater();
}

QRect CaptionButton::CaptionArea() const
{
    return rect().adjusted(CaptionMargin, CaptionMargin, -CaptionMargin - 1, -CaptionMargin - 1);
}

bool CaptionButton::ShowsFocus() const
{
    return window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

void CaptionButton::focusInEvent(QFocusEvent* event)
{
    if (ShowsFocus())
        QAbstractButton::focusInEvent(event);
}

void CaptionButton::focusOutEvent(QFocusEvent* event)
{
    // A button held down is let go, and shows it.
    if (ShowsFocus() || isDown())
        QAbstractButton::focusOutEvent(event);
}

QSize CaptionButton::sizeHint() const
{
    return size();
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Colours::ButtonFace);
    const bool pressed = isDown() || isChecked();
    if (pressed) {
        DrawRing(painter, area, BevelColours::Dark, BevelColours::Highlight);
        DrawRing(painter, area.adjusted(1, 1, -1, -1), BevelColours::Shadow, BevelColours::Light);
    } else {
        DrawRing(painter, area, BevelColours::Highlight, BevelColours::Dark);
        DrawRing(painter, area.adjusted(1, 1, -1, -1), BevelColours::Light, BevelColours::Shadow);
    }

    const QRect caption = pressed ? CaptionArea().translated(1, 1) : CaptionArea();
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(caption, CaptionFlags, text());

    if (hasFocus() && ShowsFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(3, 3, -4, -4));
    }
}
