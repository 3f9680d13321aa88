// Writes the pictures that ask for endless work or memory into a folder,
// for the X input test to import: bombe.svgz, a compressed SVG that unpacks
// to 100 MiB, bombe.jpg, a JPEG that repeats its last scan 20 000 times,
// and bombe.svg, an SVG whose one path crosses the picture 12 000 times.
//
//   write_picture_bombs FOLDER
#include "PictureBombs.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_picture_bombs FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const std::pair<const char*, QByteArray> bombs[] = {
        {"bombe.svgz", PackedSvg(qint64{100} * 1024 * 1024)},
        {"bombe.jpg", ScanBombJpeg(20000)},
        {"bombe.svg", CrossingPathSvg(12000)},
    };
    for (const auto& [name, bytes] : bombs) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file.fileName()));
            return 1;
        }
    }
    return 0;
}
