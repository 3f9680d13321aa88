#include "LedToggle.h"

#include "Bevel.h"
#include "Colours.h"
#include "Layout.h"
#include "WindowFonts.h"

#include <QPainter>

namespace {

const QColor OnFrame{64, 0, 0};

QSize ToggleSize()
{
    return ToPixels(LedToggleTwips(1)).size();
}

} // namespace

LedToggle::LedToggle(int led, QWidget* parent)
    : QAbstractButton(parent), led_(led)
{
    setCheckable(true);
    setText(QString::number(led));
    setFont(Fonts().ledCaption);
    // The toggle covers every pixel of its rectangle, so nothing behind it
    // needs repainting when it changes.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int LedToggle::CaptionRoom()
{
    return ToggleSize().width() - 2;
}

QSize LedToggle::sizeHint() const
{
    return ToggleSize();
}

void LedToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Colours::LedToggleFace);
    // Off: raised. On: sunken, with a dark frame inside that tells a pressed
    // toggle at a glance while the face stays red.
    const bool on = isChecked() || isDown();
    if (on) {
        DrawRing(painter, area, BevelColours::Dark, BevelColours::Highlight);
        DrawRing(painter, area.adjusted(1, 1, -1, -1), OnFrame, OnFrame);
    } else {
        DrawRing(painter, area, BevelColours::Highlight, BevelColours::Shadow);
    }

    painter.setPen(led_ <= Colours::LedsWithBlackCaption ? Colours::FirstLedCaptions
                                                         : palette().color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter, text());
}
