#include "form/PathLabel.h"

#include "FileName.h"
#include "look/Colours.h"

#include <QPainter>
#include <QStyle>

PathLabel::PathLabel(QWidget* parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    // It paints the window's grey behind the path itself, so a new path
    // repaints the label alone, not the window behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PathLabel::SetPath(const QString& path)
{
    // A control character would be drawn as a box, a direction control
    // would turn the name around: both are written out as in the messages.
    const QString shown = VisiblePath(path);
    setText(shown);
    // Qt guesses whether a tooltip is rich text; a file may be named
    // "<b>…", so the tooltip is always rich, with the path escaped in it.
    setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(shown.toHtmlEscaped()));
}

void PathLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Colours::WindowBackground);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideMiddle, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}
