/*
 * Places a second window's frame beside the main window's frame, trying right, left, below and
 * above in that order. MoveBeside measures the main window's frame edges and hands frame
 * rectangles to PlaceBeside. WidthShowingTitle estimates a title-bar width from the application
 * font.
 */
#include "look/WindowPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int Gap = 8;

// Pulls a span's start back so the span ends inside the area, but never before the area's start; a
// span longer than the area starts at the area's start. For example, start 900, length 200 and
// area 0 to 1000 give 800.
int Clamped(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& available)
{
    const int top = Clamped(beside.top(), size.height(), available.top(), available.height());
    const int left = Clamped(beside.left(), size.width(), available.left(), available.width());
    // A QRect's right() is one pixel short of its edge, hence the +1.
    if (beside.right() + 1 + Gap + size.width() <= available.right() + 1)
        return {beside.right() + 1 + Gap, top};
    if (beside.left() - Gap - size.width() >= available.left())
        return {beside.left() - Gap - size.width(), top};
    if (beside.bottom() + 1 + Gap + size.height() <= available.bottom() + 1)
        return {left, beside.bottom() + 1 + Gap};
    if (beside.top() - Gap - size.height() >= available.top())
        return {left, beside.top() - Gap - size.height()};
    // No room anywhere: below, as much of it on the screen as may be.
    return {left, Clamped(beside.bottom() + 1 + Gap, size.height(), available.top(), available.height())};
}

void MoveBeside(QWidget& second, const QWidget& shown)
{
    // The whole window, whatever holds the widget given.
    const QWidget& main = *shown.window();
    // The frame widths are the gaps between frame and client geometry on each side; they are added
    // to second's size so its whole frame is placed.
    const QMargins edges(main.geometry().left() - main.frameGeometry().left(),
                         main.geometry().top() - main.frameGeometry().top(),
                         main.frameGeometry().right() - main.geometry().right(),
                         main.frameGeometry().bottom() - main.geometry().bottom());
    const QRect available = main.screen()->availableGeometry();
    const QPoint frameAt = PlaceBeside(main.frameGeometry(), second.size().grownBy(edges), available);
    // move() places the frame's corner, as the window manager keeps it.
    second.move(frameAt);
}

int WidthShowingTitle(const QWidget& window)
{
    const QFontMetrics title(QApplication::font());
    constexpr int TitleBarButtons = 4;
    return title.horizontalAdvance(window.windowTitle()) + TitleBarButtons * 2 * title.height();
}
