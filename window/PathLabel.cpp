#include "PathLabel.h"

#include <QPainter>
#include <QStyle>

PathLabel::PathLabel(QWidget* parent)
    : QLabel(parent)
{
}

void PathLabel::SetPath(const QString& path)
{
    setText(path);
    setToolTip(path);
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
