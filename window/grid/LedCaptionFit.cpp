#include "grid/LedCaption.h"

#include "grid/LedToggle.h"
#include "LedPattern.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int Narrowest = 60;
constexpr int SmallestPixels = 7;

struct Ink {
    QRect box;  // in device pixels, the caption's top at 0
    qreal inkMiddle = 0;
};

QString Caption(int led)
{
    return QString::number(led);
}

std::vector<int> AllLeds()
{
    std::vector<int> leds;
    for (int led = 1; led <= LedCount; ++led)
        leds.push_back(led);
    return leds;
}

// Of all the captions, those with the most digits, the only ones that can
// be too wide: the last ones.
std::vector<LedCaptionText> Widest(const std::vector<LedCaptionText>& all)
{
    int first = LedCount;
    while (first > 1 && Caption(first - 1).size() == Caption(LedCount).size())
        --first;
    return {all.begin() + (first - 1), all.end()};
}

// The captions of `leds` laid out in `font`, each alone.
std::vector<LedCaptionText> LaidOut(const QFont& font, const std::vector<int>& leds)
{
    // A caption is as wide as its advance and the ink its last digit puts
    // beyond it.
    const QFontMetricsF metrics(font);
    std::vector<LedCaptionText> captions;
    captions.reserve(leds.size());
    for (int led : leds) {
        const QString text = Caption(led);
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        const QList<QGlyphRun> runs = line.glyphRuns();
        LedCaptionText& caption = captions.emplace_back();
        if (runs.isEmpty())
            continue;
        QList<QPointF> placed = runs.front().positions();
        const QPointF origin(placed.front().x(), 0);
        for (QPointF& position : placed)
            position -= origin;
        caption.glyphs.setRawFont(runs.front().rawFont());
        caption.glyphs.setGlyphIndexes(runs.front().glyphIndexes());
        caption.glyphs.setPositions(placed);
        caption.width = line.horizontalAdvance() - origin.x() + std::max(0.0, -metrics.rightBearing(text.back()));
    }
    return captions;
}

// The ink of the captions drawn over each other where a toggle draws them
// across, their top at the image's top. The image is wider than a toggle,
// so that ink beyond its edges is measured too.
Ink InkOf(const QFont& font, const std::vector<LedCaptionText>& captions, qreal pixelRatio)
{
    const int margin = static_cast<int>(std::ceil(LedToggle::Size().width() * pixelRatio));
    const int height = static_cast<int>(std::ceil(QFontMetricsF(font).height() * pixelRatio)) + 2;
    QImage image(3 * margin, height, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const LedCaptionText& caption : captions) {
            const qreal left = LedToggle::CaptionOrigin(caption.width, 0, pixelRatio).x();
            caption.Draw(painter, QPointF(left + margin / pixelRatio, 0));
        }
    }
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != 0xffffffffu) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0)
        return {};
    return {QRect(QPoint(left - margin, top), QPoint(right - margin, bottom)), (top + bottom + 1) / 2.0 / pixelRatio};
}

// The caption box in device pixels: the pixels wholly inside it.
QRect DeviceCaptionBox(qreal pixelRatio)
{
    const QRectF box = LedToggle::CaptionBox();
    const QPoint topLeft(static_cast<int>(std::ceil(box.left() * pixelRatio)),
                         static_cast<int>(std::ceil(box.top() * pixelRatio)));
    const QPoint bottomRight(static_cast<int>(std::floor((box.left() + box.width()) * pixelRatio)) - 1,
                             static_cast<int>(std::floor((box.top() + box.height()) * pixelRatio)) - 1);
    return {topLeft, bottomRight};
}

// Where the ink lies in the toggle, placed as the toggle places it.
QRect Placed(const Ink& ink, qreal pixelRatio)
{
    const qreal top = LedToggle::CaptionOrigin(0, ink.inkMiddle, pixelRatio).y();
    return ink.box.translated(0, static_cast<int>(std::lround(top * pixelRatio)));
}

// The stretch at which a caption whose unnarrowed advance is `advance`
// should fit `room`, both in device pixels: narrowing shrinks the ink in
// proportion, and hinting may widen it by up to half a pixel.
int StretchFor(qreal advance, int room)
{
    return static_cast<int>(100 * (room - 0.5) / std::max(1.0, advance));
}

} // namespace

LedCaptionLook FittedLedCaptions(QFont font, qreal pixelRatio)
{
    const QRect room = DeviceCaptionBox(pixelRatio);
    // Each font tried loads a font engine, the dearest part of fitting, so
    // the first guess comes from the default font's advance, and a miss
    // guides the next guess by how far the ink overshot.
    const int defaultPixels = font.pixelSize();
    const qreal advance = QFontMetricsF(font).horizontalAdvance(Caption(LedCount)) * pixelRatio;
    for (int pixels = defaultPixels; pixels >= SmallestPixels; --pixels) {
        const qreal advanceHere = advance * pixels / defaultPixels;
        int stretch = std::min(100, StretchFor(advanceHere, room.width()));
        font.setPixelSize(pixels);
        while (stretch >= Narrowest) {
            font.setStretch(stretch == 100 ? int(QFont::AnyStretch) : stretch);
            std::vector<LedCaptionText> captions = LaidOut(font, AllLeds());
            const Ink ink = InkOf(font, Widest(captions), pixelRatio);
            // Moved across by whole device pixels so that the ink's middle
            // is the box's, whatever the rounding of the advance did.
            const int across = ((room.left() + room.right()) - (ink.box.left() + ink.box.right())) / 2;
            const QRect placed = Placed(ink, pixelRatio).translated(across, 0);
            if (!ink.box.isNull() && room.contains(placed))
                return {font, ink.inkMiddle, across / pixelRatio, std::move(captions), pixelRatio, {}};
            // Narrowing does not make it lower.
            if (ink.box.isNull() || placed.height() > room.height())
                break;
            stretch = std::min(stretch - 1, stretch * room.width() / placed.width());
        }
    }
    return {font, 0, 0, LaidOut(font, AllLeds()), pixelRatio, {}};
}

namespace {

// The ink of `captions` drawn over each other as a pressed toggle draws
// them, moved by `shift`: in device pixels of the toggle.
QRect PressedInk(const LedCaptionLook& look, const std::vector<LedCaptionText>& captions, QPointF shift)
{
    const qreal ratio = look.pixelRatio;
    const QSize size = (QSizeF(LedToggle::Size()) * ratio).toSize();
    QImage image(size, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(look.font);
        painter.setPen(Qt::black);
        for (const LedCaptionText& caption : captions)
            caption.Draw(painter, LedToggle::CaptionOrigin(caption.width, look.inkMiddle, ratio) +
                                      QPointF(look.across, 0) + shift);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (line[x] != 0xffffffffu)
                ink |= QRect(x, y, 1, 1);
    }
    return ink;
}

// The shift of every caption of `digits` digits: a pixel right and down, or
// only one way, or none, the first that keeps their ink, as drawn, inside
// the caption box.
QPointF ShiftFor(const LedCaptionLook& look, int digits)
{
    std::vector<LedCaptionText> captions;
    for (int led = 1; led <= LedCount; ++led)
        if (Caption(led).size() == digits)
            captions.push_back(look.captions[static_cast<std::size_t>(led - 1)]);
    const QRect room = DeviceCaptionBox(look.pixelRatio);
    const qreal pixel = std::max(1.0, std::round(look.pixelRatio)) / look.pixelRatio;
    for (QPointF shift : {QPointF(pixel, pixel), QPointF(pixel, 0), QPointF(0, pixel)})
        if (room.contains(PressedInk(look, captions, shift)))
            return shift;
    return {};
}

} // namespace

QPointF PressedCaptionShift(const LedCaptionLook& look, int led)
{
    if (look.pressedShifts.empty())
        for (int digits = 1; digits <= Caption(LedCount).size(); ++digits)
            look.pressedShifts.push_back(ShiftFor(look, digits));
    return look.pressedShifts[static_cast<std::size_t>(Caption(led).size() - 1)];
}

void LedCaptionText::Draw(QPainter& painter, QPointF topLeft) const
{
    painter.drawGlyphRun(topLeft, glyphs);
}
