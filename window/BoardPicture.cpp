#include "BoardPicture.h"

#include <QPainter>

namespace {

QPixmap PictureFor(const QSize& size, qreal pixelRatio)
{
    const bool coarse = pixelRatio <= 1.0;
    QPixmap picture(coarse ? QStringLiteral(":/board/board@1x.png") : QStringLiteral(":/board/board@2x.png"));
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    if (picture.size() != pixels)
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(pixelRatio);
    return picture;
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
    if (shown_.isNull() || shown_.devicePixelRatio() != pixelRatio ||
        shown_.deviceIndependentSize().toSize() != size())
        shown_ = PictureFor(size(), pixelRatio);
    painter.drawPixmap(0, 0, shown_);
}
