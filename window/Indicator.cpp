#include "Indicator.h"

#include "Colours.h"

#include <QPainter>

namespace {

QString StateText(bool lit)
{
    return lit ? QStringLiteral("an") : QStringLiteral("aus");
}

} // namespace

Indicator::Indicator(int led, QWidget* parent)
    : QWidget(parent)
{
    setAccessibleName(QStringLiteral("Anzeige LED %1").arg(led));
    setAccessibleDescription(StateText(lit_));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Indicator::SetLit(bool lit)
{
    if (lit == lit_)
        return;
    lit_ = lit;
    setAccessibleDescription(StateText(lit));
    update();
}

void Indicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::WindowText));
    painter.fillRect(rect().adjusted(1, 1, -1, -1), lit_ ? Colours::IndicatorLit : Colours::IndicatorDark);
}
