// Fits the LED captions' font at build time, so that the window's first
// paint tries no fonts:
//   zelvan_caption_fit <LedCaptionsBuilt.cpp> <pixel ratio>...
// Writes the definition of LedCaptionsFromBuild() (window/LedCaptionsBuilt.h):
// for each ratio the font's size and stretch, where the captions go and how
// far a pressed one moves, all as the window would find them by trying,
// with the key of the standard font they were found for. The window checks
// that key against its own font and fits afresh where it differs. Beside
// them, the captions of the raised toggles drawn at each ratio, which the
// window shows while its standard font is the one asked for here.
#include "grid/LedCaption.h"
#include "grid/LedToggle.h"
#include "LedPattern.h"
#include "look/WindowFonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Seventeen digits: read back as the very same number.
QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

// One caption as a raised toggle draws it in black: how much each device
// pixel of its ink is covered, and where that ink lies on the toggle.
struct Mask {
    QRect place;
    std::vector<unsigned char> coverage;
};

Mask MaskOf(const LedCaptionLook& look, int led)
{
    const qreal ratio = look.pixelRatio;
    QImage toggle((QSizeF(LedToggle::Size()) * ratio).toSize(), QImage::Format_RGB32);
    toggle.setDevicePixelRatio(ratio);
    toggle.fill(Qt::white);
    const LedCaptionText& caption = look.captions[static_cast<std::size_t>(led - 1)];
    {
        QPainter painter(&toggle);
        painter.setPen(Qt::black);
        caption.Draw(painter, LedToggle::CaptionOrigin(caption.width, look.inkMiddle, ratio) + QPointF(look.across, 0));
    }
    // Drawn over white, black leaves in each channel what it did not cover.
    QRect ink;
    for (int y = 0; y < toggle.height(); ++y)
        for (int x = 0; x < toggle.width(); ++x)
            if (toggle.pixel(x, y) != 0xffffffffu)
                ink |= QRect(x, y, 1, 1);
    Mask mask{ink, {}};
    for (int y = ink.top(); y <= ink.bottom(); ++y)
        for (int x = ink.left(); x <= ink.right(); ++x)
            mask.coverage.push_back(static_cast<unsigned char>(255 - qRed(toggle.pixel(x, y))));
    return mask;
}

// The masks of all captions side by side in one sheet, as the definitions
// of its coverage and places named after `index`, and the entry of
// BuiltLedCaptionMasks that names them.
struct MaskSource {
    QString definitions;
    QString entry;
};

MaskSource MasksAt(const LedCaptionLook& look, int index)
{
    std::vector<Mask> masks;
    int width = 0, height = 0;
    for (int led = 1; led <= LedCount; ++led) {
        masks.push_back(MaskOf(look, led));
        width += masks.back().place.width();
        height = std::max(height, masks.back().place.height());
    }
    const int bytesPerLine = (width + 3) / 4 * 4;
    std::vector<unsigned char> sheet(static_cast<std::size_t>(bytesPerLine * height), 0);
    QString places;
    int left = 0;
    for (const Mask& mask : masks) {
        const QRect& place = mask.place;
        for (int y = 0; y < place.height(); ++y)
            std::copy_n(mask.coverage.begin() + y * place.width(), place.width(),
                        sheet.begin() + y * bytesPerLine + left);
        places += QStringLiteral("    {%1, %2, %3, %4, %5},\n")
                      .arg(left)
                      .arg(place.left())
                      .arg(place.top())
                      .arg(place.width())
                      .arg(place.height());
        left += place.width();
    }
    QString coverage;
    for (std::size_t at = 0; at < sheet.size(); ++at)
        coverage += QString::number(sheet[at]) + (at % 24 == 23 ? QStringLiteral(",\n") : QStringLiteral(","));
    const QString name = QString::number(index);
    return {QStringLiteral("alignas(4) constexpr unsigned char Coverage%1[] = {\n%2};\n\n"
                           "constexpr BuiltLedCaptionPlace Places%1[] = {\n%3};\n\n")
                .arg(name, coverage, places),
            QStringLiteral("    {%1, %2, %3, %4, Coverage%5, Places%5},\n")
                .arg(Exact(look.pixelRatio))
                .arg(width)
                .arg(height)
                .arg(bytesPerLine)
                .arg(name)};
}

QString FitOf(const LedCaptionLook& look)
{
    QString right, down;
    for (int led : {1, 10, 100}) {
        const QPointF shift = PressedCaptionShift(look, led);
        right += (right.isEmpty() ? QString() : QStringLiteral(", ")) + Exact(shift.x());
        down += (down.isEmpty() ? QString() : QStringLiteral(", ")) + Exact(shift.y());
    }
    return QStringLiteral("    {%1, %2, %3, %4, %5, {%6}, {%7}},\n")
        .arg(Exact(look.pixelRatio))
        .arg(look.font.pixelSize())
        .arg(look.font.stretch())
        .arg(Exact(look.inkMiddle), Exact(look.across), right, down);
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <LedCaptionsBuilt.cpp> <pixel ratio>...\n", argv[0]);
        return 2;
    }
    // Fonts are measured the same on every platform; this one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    static_assert(LedCount >= 100 && LedCount < 1000, "a fit names the shifts of one to three digits");

    QString fits, masks, maskDefinitions;
    for (int at = 2; at < argc; ++at) {
        bool number = false;
        const double ratio = QString::fromLocal8Bit(argv[at]).toDouble(&number);
        if (!number || ratio <= 0) {
            std::fprintf(stderr, "not a pixel ratio: %s\n", argv[at]);
            return 2;
        }
        const LedCaptionLook look = FittedLedCaptions(Fonts().standard, ratio);
        fits += FitOf(look);
        const MaskSource drawn = MasksAt(look, at - 2);
        maskDefinitions += drawn.definitions;
        masks += drawn.entry;
    }
    const QString source =
        QStringLiteral("// Written by zelvan_caption_fit when building.\n"
                       "#include \"grid/LedCaptionsBuilt.h\"\n\n"
                       "namespace {\n\n"
                       "constexpr BuiltLedCaptionFit Fits[] = {\n%1};\n\n"
                       "%3"
                       "constexpr BuiltLedCaptionMasks Masks[] = {\n%4};\n\n"
                       "} // namespace\n\n"
                       "BuiltLedCaptions LedCaptionsFromBuild()\n{\n"
                       "    return {\"%2\", Fits, \"%5\", Masks};\n}\n")
            .arg(fits, QString::fromLatin1(LedCaptionFontKey(Fonts().standard).toUtf8().toHex()), maskDefinitions,
                 masks, QString::fromLatin1(Fonts().standard.key().toUtf8().toHex()));

    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = source.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
