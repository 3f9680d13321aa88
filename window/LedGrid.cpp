#include "LedGrid.h"

#include "Colours.h"

#include <QPaintEvent>
#include <QPainter>

LedGrid::LedGrid(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LedGrid::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Colours::WindowBackground);
}
