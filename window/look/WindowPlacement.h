#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where a second window's frame of `size` goes so that it does not cover
// the main window's frame `beside`, on a screen whose free area is
// `available`: right of the main window when it fits there, else left of
// it, else below it (or above, when below is too little), lined up with the
// main window's top or left edge as far as the screen allows.
QPoint PlaceBeside(const QRect& beside, const QSize& size, const QRect& available);

class QWidget;

// Moves `second`, at the size it will show, where PlaceBeside puts it
// beside the window that shows `shown`, on its screen, the frame's edges
// taken as wide as that window's; so a dialog covers neither the board
// picture nor the grid.
void MoveBeside(QWidget& second, const QWidget& shown);

// A width at which the title bar shows the window's whole title in the
// application's font, beside the window manager's icon and buttons (room
// for four of them, each two lines wide).
int WidthShowingTitle(const QWidget& window);
