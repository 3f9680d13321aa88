#pragma once

// Small files that ask for endless work or memory when a picture is read,
// made by the tests themselves.

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <zlib.h>

#include <algorithm>

// A white SVG of 12 × 10 that carries `padding` blanks in a comment,
// packed with gzip as an .svgz is: a few hundred KiB for 100 MiB.
inline QByteArray PackedSvg(qint64 padding)
{
    z_stream stream{};
    if (deflateInit2(&stream, 9, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("no gzip");
    QByteArray packed;
    QByteArray out(1 << 16, Qt::Uninitialized);
    const auto pack = [&](const QByteArray& bytes, int flush) {
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
        stream.avail_in = static_cast<uInt>(bytes.size());
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            deflate(&stream, flush);
            packed.append(out.constData(), out.size() - static_cast<qsizetype>(stream.avail_out));
        } while (stream.avail_out == 0);
    };
    pack("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"12\" height=\"10\">"
         "<rect width=\"12\" height=\"10\" fill=\"white\"/><!--", Z_NO_FLUSH);
    const QByteArray blanks(1 << 20, ' ');
    for (qint64 left = padding; left > 0; left -= blanks.size())
        pack(blanks.left(static_cast<qsizetype>(std::min<qint64>(left, blanks.size()))), Z_NO_FLUSH);
    pack("--></svg>", Z_FINISH);
    deflateEnd(&stream);
    return packed;
}

// A plain SVG of `count` little white rectangles, 55 bytes each: 400 000
// of them keep Qt's SVG reader parsing for many seconds, and nothing stops
// it from inside.
inline QByteArray ManyRectanglesSvg(int count)
{
    QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"1000\">");
    svg.reserve(svg.size() + qsizetype{count} * 60);
    for (int i = 0; i < count; ++i)
        svg += "<rect x=\"" + QByteArray::number(i % 1200) + "\" y=\"" + QByteArray::number(i / 1200 % 1000) +
               "\" width=\"3\" height=\"3\" fill=\"white\"/>";
    return svg + "</svg>";
}

// A small SVG of 1200 × 1000 whose one path crosses the picture `crossings`
// times: 12 000 take Qt seconds to draw, and nothing stops it from inside.
inline QByteArray CrossingPathSvg(int crossings)
{
    QByteArray svg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1200\" height=\"1000\">"
                   "<path fill=\"white\" d=\"M0 0");
    for (int i = 0; i < crossings; ++i)
        svg += " L1200 1000 L0 1000 L1200 0";
    return svg + "\"/></svg>";
}

// An SVG of 12 × 10 whose <image> names `href`, which Qt's SVG reader opens
// by itself: a FIFO holds it, /dev/zero fills the memory.
inline QByteArray SvgNaming(const QByteArray& href)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"12\" height=\"10\"><image xlink:href=\"" + href + "\" width=\"12\" height=\"10\"/></svg>";
}

// A progressive JPEG of a flat grey 1024 × 1024 whose last scan comes
// `repeats` times more before its end: each repetition is a few bytes, and
// the decoder goes over the whole picture for each.
inline QByteArray ScanBombJpeg(int repeats)
{
    QImage image(1024, 1024, QImage::Format_RGB32);
    image.fill(qRgb(128, 128, 128));
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    if (!writer.write(image))
        qFatal("no JPEG");
    const qsizetype lastScan = jpeg.lastIndexOf("\xff\xda");
    const qsizetype end = jpeg.size() - 2;  // the end marker, FF D9
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    QByteArray bomb = jpeg.left(end);
    for (int i = 0; i < repeats; ++i)
        bomb += scan;
    return bomb + "\xff\xd9";
}

