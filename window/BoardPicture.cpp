#include "BoardPicture.h"

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

namespace {

QPixmap RenderBoard(const QSize& size, qreal pixelRatio)
{
    QImage image(size * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    QSvgRenderer drawing(QStringLiteral(":/board/board.svg"));
    drawing.setAspectRatioMode(Qt::IgnoreAspectRatio);
    QPainter painter(&image);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(image);
}

} // namespace

BoardPicture::BoardPicture(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    if (rendered_.isNull() || rendered_.devicePixelRatio() != pixelRatio ||
        rendered_.deviceIndependentSize().toSize() != size())
        rendered_ = RenderBoard(size(), pixelRatio);
    painter.drawPixmap(0, 0, rendered_);
}
