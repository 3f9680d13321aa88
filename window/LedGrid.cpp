#include "LedGrid.h"

#include "Colours.h"
#include "WindowFonts.h"

#include <QPaintEvent>
#include <QPainter>

LedGrid::LedGrid(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Set here once: each toggle inherits it.
    setFont(Fonts().ledCaption);
}

void LedGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Colours::WindowBackground);
}
