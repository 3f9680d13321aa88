// Draws the board picture from its SVG source into a PNG at build time, so
// that the window shows a finished pixmap and needs no SVG renderer of its
// own:
//   zelvan_board_picture <drawing.svg> <picture.png> <pixel ratio>
// The picture has Image1's size from the layout table times the pixel ratio,
// with the drawing stretched to fill it, as Image1 shows it.
#include "Layout.h"

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <drawing.svg> <picture.png> <pixel ratio>\n", argv[0]);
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
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
