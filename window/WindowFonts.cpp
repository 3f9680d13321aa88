#include "WindowFonts.h"

#include <QString>
#include <QStringList>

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

WindowFonts ResolveFonts()
{
    // Liberation Sans shares Arial's widths, the closest to the original;
    // the others follow where it is missing.
    QFont::insertSubstitutions(QString::fromLatin1(WindowFontFamily),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
                                QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")});
    return {WindowFont(9.75, true), WindowFont(8.25, true), WindowFont(8.25, false)};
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
