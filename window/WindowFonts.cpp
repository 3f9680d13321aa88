#include "WindowFonts.h"

#include "LedPattern.h"
#include "LedToggle.h"

#include <QFontMetrics>
#include <QString>

#include <cmath>

namespace {

// Sizes are given in points at 96 dots per inch and kept as pixels, so that
// they follow the layout's device-independent pixels on every screen.
int PixelsOfPoints(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

QFont WindowFont(double points, bool bold)
{
    QFont font(QString::fromLatin1(WindowFontFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PixelsOfPoints(points));
    font.setBold(bold);
    return font;
}

// The widest LED caption is three digits in 255 twips: the default font is
// narrowed, and made smaller only if narrowing is not enough. Narrowing
// shrinks the advance nearly in proportion, so the first guess mostly fits
// and few fonts are tried; each one tried costs start-up time.
QFont FittedLedCaption(QFont font)
{
    constexpr int narrowest = 75;
    constexpr int smallest = 7;
    const QString widest = QString::number(LedCount);
    const int room = LedToggle::CaptionRoom();
    for (int pixels = font.pixelSize(); pixels >= smallest; --pixels) {
        font.setPixelSize(pixels);
        // Unnarrowed as the default font is, so the first measure uses the
        // default font's own engine instead of loading another one.
        font.setStretch(QFont::AnyStretch);
        const int width = QFontMetrics(font).horizontalAdvance(widest);
        if (width <= room)
            return font;
        for (int stretch = 100 * room / width; stretch >= narrowest; --stretch) {
            font.setStretch(stretch);
            if (QFontMetrics(font).horizontalAdvance(widest) <= room)
                return font;
        }
    }
    return font;
}

WindowFonts ResolveFonts()
{
    // Liberation Sans shares Arial's widths, the closest to the original;
    // the others follow where it is missing.
    QFont::insertSubstitutions(QString::fromLatin1(WindowFontFamily),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    WindowFonts fonts{WindowFont(9.75, true), WindowFont(8.25, true), WindowFont(8.25, false), {}};
    fonts.ledCaption = FittedLedCaption(fonts.standard);
    return fonts;
}

} // namespace

const QFont& WindowFonts::For(FontRole role) const
{
    switch (role) {
    case FontRole::Heading:
        return heading;
    case FontRole::Bold:
        return bold;
    case FontRole::Standard:
        break;
    }
    return standard;
}

const WindowFonts& Fonts()
{
    static const WindowFonts fonts = ResolveFonts();
    return fonts;
}
