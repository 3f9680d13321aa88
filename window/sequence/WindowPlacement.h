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
