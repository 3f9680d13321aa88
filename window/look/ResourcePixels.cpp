/*
 * Wraps a build-time pixel resource as a QImage, stopping the program when the resource is
 * compressed or its byte count does not match the size.
 */
#include "look/ResourcePixels.h"

#include <QResource>

#include <cstdint>
#include <cstring>

QImage ResourcePixels(const QString& resource, const QSize& size)
{
    constexpr QImage::Format format = QImage::Format_ARGB32_Premultiplied;
    const QResource pixels(resource);
    // 4 bytes a pixel, widened before multiplying: 17 × 17 gives 1156.
    const auto bytes = static_cast<qsizetype>(size.width()) * size.height() * 4;
    if (pixels.compressionAlgorithm() != QResource::NoCompression || pixels.size() != bytes)
        qFatal("the picture %s is missing or of the wrong size", qPrintable(resource));
    // Resources lie in the program itself for as long as it runs.
    if (reinterpret_cast<std::uintptr_t>(pixels.data()) % alignof(quint32) == 0)
        return QImage(pixels.data(), size.width(), size.height(), format);
    // When the data is not aligned for 32-bit pixels, the pixels are copied into a newly allocated
    // image instead.
    QImage copy(size, format);
    std::memcpy(copy.bits(), pixels.data(), static_cast<std::size_t>(bytes));
    return copy;
}
