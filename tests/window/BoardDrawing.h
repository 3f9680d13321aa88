#pragma once

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

// The board's drawing rendered afresh at `pixels`: what a sharp board
// picture of that size shows.
inline QImage DrawnAt(const QSize& pixels)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer drawing(QStringLiteral(":/board/board.svg"));
    QPainter painter(&image);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image.convertToFormat(QImage::Format_RGB32);
}
