// Fits the LED captions' font at build time, so that the window's first
// paint tries no fonts:
//   zelvan_caption_fit <LedCaptionsBuilt.cpp> <pixel ratio>...
// Writes the definition of LedCaptionsFromBuild() (window/LedCaptionsBuilt.h):
// for each ratio the font's size and stretch, where the captions go and how
// far a pressed one moves, all as the window would find them by trying,
// with the key of the standard font they were found for. The window checks
// that key against its own font and fits afresh where it differs.
#include "LedCaption.h"
#include "LedPattern.h"
#include "WindowFonts.h"

#include <QFile>
#include <QGuiApplication>
#include <QString>

#include <cstdio>

namespace {

// Seventeen digits: read back as the very same number.
QString Exact(double value)
{
    return QString::number(value, 'g', 17);
}

QString FitAt(qreal pixelRatio)
{
    const LedCaptionLook look = FittedLedCaptions(Fonts().standard, pixelRatio);
    QString right, down;
    for (int led : {1, 10, 100}) {
        const QPointF shift = PressedCaptionShift(look, led);
        right += (right.isEmpty() ? QString() : QStringLiteral(", ")) + Exact(shift.x());
        down += (down.isEmpty() ? QString() : QStringLiteral(", ")) + Exact(shift.y());
    }
    return QStringLiteral("    {%1, %2, %3, %4, %5, {%6}, {%7}},\n")
        .arg(Exact(pixelRatio))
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

    QString fits;
    for (int at = 2; at < argc; ++at) {
        bool number = false;
        const double ratio = QString::fromLocal8Bit(argv[at]).toDouble(&number);
        if (!number || ratio <= 0) {
            std::fprintf(stderr, "not a pixel ratio: %s\n", argv[at]);
            return 2;
        }
        fits += FitAt(ratio);
    }
    const QString source =
        QStringLiteral("// Written by zelvan_caption_fit when building.\n"
                       "#include \"LedCaptionsBuilt.h\"\n\n"
                       "namespace {\n\n"
                       "constexpr BuiltLedCaptionFit Fits[] = {\n%1};\n\n"
                       "} // namespace\n\n"
                       "BuiltLedCaptions LedCaptionsFromBuild()\n{\n"
                       "    return {\"%2\", Fits};\n}\n")
            .arg(fits, QString::fromLatin1(LedCaptionFontKey(Fonts().standard).toUtf8().toHex()));

    QFile file(QString::fromLocal8Bit(argv[1]));
    const QByteArray bytes = source.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
