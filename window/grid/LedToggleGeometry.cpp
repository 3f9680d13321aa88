// The toggle's measures, apart from its painting and its accessibility, so
// that the build-time fitting of the captions (tools/captionfit) takes them
// from the same place as the window.
#include "grid/LedToggle.h"

#include "look/Layout.h"

#include <cmath>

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
