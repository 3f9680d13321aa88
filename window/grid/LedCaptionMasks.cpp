#include "grid/LedCaptionMasks.h"

#include "grid/LedCaptionsBuilt.h"
#include "LedPattern.h"
#include "look/WholeDevicePixels.h"
#include "look/WindowFonts.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <vector>

namespace {

struct DrawnCaptions {
    const BuiltLedCaptionMasks* masks;
    // The coverage as the alpha of black pixels, read where it lies.
    QImage sheet;
};

// The build's captions at `pixelRatio`, or null where it drew none or drew
// them for another font than the window's.
const DrawnCaptions* DrawnAt(qreal pixelRatio)
{
    static const std::vector<DrawnCaptions> drawn = [] {
        std::vector<DrawnCaptions> all;
        const BuiltLedCaptions built = LedCaptionsFromBuild();
        if (Fonts().standard.key().toUtf8().toHex() != QByteArray(built.fontRequestHex))
            return all;
        for (const BuiltLedCaptionMasks& masks : built.masks)
            if (masks.places.size() == std::size_t(LedCount))
                all.push_back({&masks, QImage(masks.coverage, masks.sheetWidth, masks.sheetHeight, masks.bytesPerLine,
                                              QImage::Format_Alpha8)});
        return all;
    }();
    for (const DrawnCaptions& captions : drawn)
        if (captions.masks->pixelRatio == pixelRatio)
            return &captions;
    return nullptr;
}

} // namespace

bool DrawBuiltLedCaption(QPainter& painter, int led, const QColor& colour)
{
    // Black over the face blends as the font's own glyphs do; other colours
    // may round otherwise.
    if (colour != QColor(Qt::black))
        return false;
    const QTransform transform = painter.deviceTransform();
    if (!OnWholeDevicePixels(transform))
        return false;
    const DrawnCaptions* captions = DrawnAt(transform.m11());
    if (captions == nullptr)
        return false;
    const qreal ratio = captions->masks->pixelRatio;
    const BuiltLedCaptionPlace& place = captions->masks->places[static_cast<std::size_t>(led - 1)];
    painter.drawImage(QRectF(place.left / ratio, place.top / ratio, place.width / ratio, place.height / ratio),
                      captions->sheet, QRectF(place.sheetLeft, 0, place.width, place.height));
    return true;
}
