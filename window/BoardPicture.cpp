/*
 * Paints the board from raw pixel resources rendered at ratios 1 and 2. RenderedAt copies a
 * resource into an image sized from Image1's layout rectangle. PictureFor chooses which rendering
 * to use and scales it smoothly when its size differs. paintEvent keeps the result in shown_ and
 * rebuilds it only when it no longer fits the widget.
 */
#include "BoardPicture.h"

#include "Layout.h"

#include <QImage>
#include <QPainter>
#include <QResource>

#include <cstring>

namespace {

// The picture rendered at build time for pixel ratio 1 or 2: Image1's size
// in the layout table times the ratio, bare pixels row by row in the image
// format below.
constexpr QImage::Format PictureFormat = QImage::Format_ARGB32_Premultiplied;

QImage RenderedAt(int pixelRatio)
{
    const QResource pixels(QStringLiteral(":/board/board@%1x.argb").arg(pixelRatio));
    QImage picture(ToPixels(FixedControlNamed("Image1").twips).size() * pixelRatio, PictureFormat);
    // Compressed data would not be bare pixels, so the byte count must match exactly. For example,
    // an area of 300 by 200 at ratio 2 needs 600 × 400 × 4 = 960000 bytes.
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != picture.sizeInBytes())
        qFatal("the board picture for pixel ratio %d is missing or of the wrong size", pixelRatio);
    std::memcpy(picture.bits(), pixels.data(), static_cast<std::size_t>(picture.sizeInBytes()));
    return picture;
}

QPixmap PictureFor(const QSize& size, qreal pixelRatio)
{
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    // Ratios above 1 start from the finer rendering. At ratio 1.5, a 300 by 200 widget needs 450
    // by 300 pixels, so the 600 by 400 picture is scaled down.
    QImage picture = RenderedAt(pixelRatio <= 1.0 ? 1 : 2);
    if (picture.size() != pixels)
        picture = picture.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(pixelRatio);
    return QPixmap::fromImage(std::move(picture));
}

} // namespace

BoardPicture::BoardPicture(QWidget* parent)
    : QWidget(parent)
{
    // The picture drawn covers the whole widget, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const qreal pixelRatio = painter.device()->devicePixelRatioF();
    // The picture is rebuilt on the first paint, after moving to a screen with another ratio, or
    // after a resize.
    if (shown_.isNull() || shown_.devicePixelRatio() != pixelRatio ||
        shown_.deviceIndependentSize().toSize() != size())
        shown_ = PictureFor(size(), pixelRatio);
    painter.drawPixmap(0, 0, shown_);
}
