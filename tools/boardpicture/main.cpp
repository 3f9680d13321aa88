// Draws the board picture from its SVG source at build time, so that the
// window shows a finished pixmap and needs no SVG renderer of its own:
//   zelvan_board_picture <drawing.svg> <picture.argb> <pixel ratio>
//   zelvan_board_picture --icon <icon.svg> <icon.png> <size>
// The picture has Image1's size from the layout table times the pixel ratio,
// with the drawing stretched to fill it, as Image1 shows it. It is written
// as the bare pixels, row by row in premultiplied ARGB32 of this machine, so
// that the window copies it into an image and decodes nothing (an image file
// would make Qt look through its format plugins first). The program's icon
// is drawn the same way as a square PNG, the window's own when the desktop's
// icon theme has none.
#include "Layout.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

namespace {

int DrawIcon(const char* drawingPath, const char* iconPath, int size)
{
    QSvgRenderer drawing(QString::fromLocal8Bit(drawingPath));
    if (!drawing.isValid() || size < 1) {
        std::fprintf(stderr, "no icon in %s, or no size\n", drawingPath);
        return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    drawing.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    if (!icon.save(QString::fromLocal8Bit(iconPath), "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", iconPath);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == QLatin1String("--icon"))
        return DrawIcon(argv[2], argv[3], QString::fromLocal8Bit(argv[4]).toInt());
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <picture.argb> <pixel ratio>\n", argv[0]);
        return 2;
    }
    const int pixelRatio = QString::fromLocal8Bit(argv[3]).toInt();
    QSvgRenderer drawing(QString::fromLocal8Bit(argv[1]));
    if (!drawing.isValid() || pixelRatio < 1) {
        std::fprintf(stderr, "%s: no drawing in %s, or no pixel ratio\n", argv[0], argv[1]);
        return 1;
    }
    drawing.setAspectRatioMode(Qt::IgnoreAspectRatio);

    const QSize pixels = ToPixels(FixedControlNamed("Image1").twips).size() * pixelRatio;
    QImage picture(pixels, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(pixels)));
    painter.end();
    QFile file(QString::fromLocal8Bit(argv[2]));
    const auto bytes = static_cast<qint64>(picture.sizeInBytes());
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(picture.constBits()), bytes) != bytes) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
