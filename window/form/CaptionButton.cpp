#include "form/CaptionButton.h"

#include "look/Bevel.h"
#include "look/Colours.h"

#include <QPainter>

#include <cmath>

namespace {

// Room between the bevel and the caption; the caption moves one pixel right
// and down while pressed and still stays inside.
constexpr int CaptionMargin = 2;

} // namespace

CaptionButton::CaptionButton(QWidget* parent)
    : QAbstractButton(parent)
{
}

void CaptionButton::SetZoom(qreal zoom)
{
    zoom_ = zoom;
    update();
}

// The size at 100 %, back from the size at the zoom, which was rounded to
// whole pixels.
QRect CaptionButton::OwnArea() const
{
    return {0, 0, static_cast<int>(std::lround(width() / zoom_)), static_cast<int>(std::lround(height() / zoom_))};
}

QRect CaptionButton::CaptionArea() const
{
    return OwnArea().adjusted(CaptionMargin, CaptionMargin, -CaptionMargin - 1, -CaptionMargin - 1);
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
    // The face first, over every pixel at the zoom; the rest in the button's
    // own pixels.
    painter.fillRect(rect(), Colours::ButtonFace);
    painter.scale(zoom_, zoom_);
    const QRect area = OwnArea();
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
