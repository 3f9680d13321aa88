// Draws the board picture from its SVG source at build time, so that the
// window shows a finished pixmap and needs no SVG renderer of its own:
//   zelvan_board_picture <drawing.svg> <picture.argb> <pixel ratio>
//   zelvan_board_picture --icon <icon.svg> <icon.argb> <size>
// The picture has Image1's size from the layout table times the pixel ratio,
// with the drawing stretched to fill it, as Image1 shows it. It is written
// as the bare pixels, row by row in premultiplied ARGB32 of this machine, so
// that the window copies it into an image and decodes nothing (an image file
// would make Qt look through its format plugins first). The program's icon
// is drawn the same way, square, for the window when the desktop's icon
// theme has none.
#include "look/Layout.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int Write(const QImage& picture, const char* path)
{
    QFile file(QString::fromLocal8Bit(path));
    const auto bytes = static_cast<qint64>(picture.sizeInBytes());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(picture.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "cannot write %s\n", path);
        return 1;
    }
    return 0;
}

// The drawing stretched over a transparent picture of `pixels`.
QImage Rendered(QSvgRenderer& drawing, const QSize& pixels)
{
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    return picture;
}

} // namespace

int main(int argc, char* argv[])
{
    const bool icon = argc == 5 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--icon");
    if (argc != 4 && !icon) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <picture.argb> <pixel ratio>\n"
                             "       %s --icon <icon.svg> <icon.argb> <size>\n", argv[0], argv[0]);
        return 2;
    }
    char** files = icon ? argv + 2 : argv + 1;
    const int number = QString::fromLocal8Bit(files[2]).toInt();
    QSvgRenderer drawing(QString::fromLocal8Bit(files[0]));
    if (!drawing.isValid() || number < 1) {
        std::fprintf(stderr, "%s: no drawing in %s, or no pixel ratio or size\n", argv[0], files[0]);
        return 1;
    }
    drawing.setAspectRatioMode(Qt::IgnoreAspectRatio);
    const QSize pixels = icon ? QSize(number, number) : ToPixels(FixedControlNamed("Image1").twips).size() * number;
    return Write(Rendered(drawing, pixels), files[1]);
}
