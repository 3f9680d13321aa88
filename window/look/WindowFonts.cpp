#include "look/WindowFonts.h"

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

// Sizes are given in points at 96 dots per inch and kept as pixels, so that
// they follow the layout's device-independent pixels on every screen.
int PixelsOfPoints(double points)
{
    return static_cast<int>(std::lround(points * 96.0 / 72.0));
}

// "MS Sans Serif" where it is installed, else the first of its stand-ins
// that is. Liberation Sans shares Arial's widths, the closest to the
// original; the others follow where it is missing. The stand-in is asked for
// by its own name: a family the font database lacks sends every font lookup
// through fontconfig's list of fallbacks first, the slowest part of opening
// a font.
QString WindowFamily()
{
    const QStringList installed = QFontDatabase::families();
    // A family that two foundries make is listed once for each, as
    // "Family [Foundry]".
    const auto isInstalled = [&installed](const QString& family) {
        const QString ofFoundry = family + QStringLiteral(" [");
        return std::any_of(installed.begin(), installed.end(), [&](const QString& listed) {
            return listed.compare(family, Qt::CaseInsensitive) == 0 || listed.startsWith(ofFoundry, Qt::CaseInsensitive);
        });
    };
    const QString named = QString::fromLatin1(WindowFontFamily);
    for (const QString& family : {named, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                  QStringLiteral("Arial"), QStringLiteral("Helvetica"), QStringLiteral("DejaVu Sans")})
        if (isInstalled(family))
            return family;
    return named;
}

QFont WindowFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PixelsOfPoints(points));
    font.setBold(bold);
    return font;
}

WindowFonts ResolveFonts()
{
    const QString family = WindowFamily();
    return {WindowFont(family, 9.75, true), WindowFont(family, 8.25, true), WindowFont(family, 8.25, false)};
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

QFont ZoomedFont(const QFont& font, qreal zoom)
{
    QFont zoomed = font;
    zoomed.setPixelSize(static_cast<int>(std::floor(font.pixelSize() * zoom)));
    return zoomed;
}

const WindowFonts& Fonts()
{
    static const WindowFonts fonts = ResolveFonts();
    return fonts;
}
