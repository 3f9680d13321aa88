#include "LedCaption.h"

#include "LedPattern.h"
#include "LedToggle.h"
#include "WindowFonts.h"

#include <QImage>
#include <QPainter>
#include <QStaticText>

#include <cmath>
#include <deque>
#include <vector>

namespace {

constexpr int Narrowest = 60;
constexpr int SmallestPixels = 7;

struct Ink {
    QRect box;  // in device pixels, the caption's top at 0
    qreal inkMiddle = 0;
};

std::vector<QStaticText> WidestCaptions()
{
    std::vector<QStaticText> captions;
    const int digits = static_cast<int>(QString::number(LedCount).size());
    for (int led = 1; led <= LedCount; ++led) {
        const QString caption = QString::number(led);
        if (caption.size() == digits) {
            captions.emplace_back(caption);
            captions.back().setTextFormat(Qt::PlainText);
        }
    }
    return captions;
}

// The ink of all the widest captions drawn over each other where a toggle
// draws them across, their top at the image's top. The image is wider than
// a toggle, so that ink beyond its edges is measured too.
Ink InkOf(const QFont& font, qreal pixelRatio)
{
    static std::vector<QStaticText> captions = WidestCaptions();
    for (QStaticText& caption : captions)
        caption.prepare(QTransform(), font);
    const int margin = static_cast<int>(std::ceil(LedToggle::Size().width() * pixelRatio));
    const int height = static_cast<int>(std::ceil(QFontMetricsF(font).height() * pixelRatio)) + 2;
    QImage image(3 * margin, height, QImage::Format_RGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        for (const QStaticText& caption : captions) {
            const qreal left = LedToggle::CaptionOrigin(caption.size(), 0, pixelRatio).x();
            painter.drawStaticText(QPointF(left + margin / pixelRatio, 0), caption);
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

// Whether the ink, placed as the toggle places it, stays inside the caption
// box.
bool Fits(const Ink& ink, qreal pixelRatio)
{
    const qreal top = LedToggle::CaptionOrigin({}, ink.inkMiddle, pixelRatio).y();
    return !ink.box.isNull() &&
           DeviceCaptionBox(pixelRatio).contains(ink.box.translated(0, static_cast<int>(std::lround(top * pixelRatio))));
}

LedCaptionLook Fitted(QFont font, qreal pixelRatio)
{
    const QSize room = DeviceCaptionBox(pixelRatio).size();
    Ink ink;
    for (int pixels = font.pixelSize(); pixels >= SmallestPixels; --pixels) {
        font.setPixelSize(pixels);
        // Unnarrowed as the default font is, so the first measure uses the
        // default font's own engine instead of loading another one.
        font.setStretch(QFont::AnyStretch);
        ink = InkOf(font, pixelRatio);
        if (Fits(ink, pixelRatio))
            return {font, ink.inkMiddle};
        if (ink.box.height() > room.height())
            continue;
        // Narrowing shrinks the ink nearly in proportion, so the first
        // guess mostly fits and few fonts are tried; each costs time.
        for (int stretch = std::min(99, 100 * room.width() / std::max(1, ink.box.width())); stretch >= Narrowest;
             --stretch) {
            font.setStretch(stretch);
            ink = InkOf(font, pixelRatio);
            if (Fits(ink, pixelRatio))
                return {font, ink.inkMiddle};
        }
    }
    return {font, ink.inkMiddle};
}

} // namespace

const LedCaptionLook& LedCaptionAt(qreal pixelRatio)
{
    struct Fitting {
        qreal pixelRatio;
        LedCaptionLook look;
    };
    // A deque keeps every look where it is as more ratios are added.
    static std::deque<Fitting> fitted;
    for (const Fitting& known : fitted)
        if (known.pixelRatio == pixelRatio)
            return known.look;
    return fitted.emplace_back(Fitting{pixelRatio, Fitted(Fonts().standard, pixelRatio)}).look;
}
