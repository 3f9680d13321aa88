#include "Indicator.h"

#include "Colours.h"

#include <QPainter>

Indicator::Indicator(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Indicator::SetLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    update();
}

void Indicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), lit_ ? Colours::IndicatorLit : Colours::IndicatorDark);
}
