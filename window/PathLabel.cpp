#include "PathLabel.h"

#include <QPainter>
#include <QStyle>

PathLabel::PathLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void PathLabel::SetPath(const QString& path)
{
    setText(path);
    // Qt guesses whether a tooltip is rich text; a file may be named
    // "<b>…", so the tooltip is always rich, with the path escaped in it.
    setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(path.toHtmlEscaped()));
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
