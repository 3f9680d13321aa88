/*
 * Puts a placed region on the system clipboard in two forms at once: the bytes of PlacedRegionText
 * under RegionMimeType, and a text picture from RegionPicture. Reading back prefers the own type,
 * which keeps the place, and falls back to parsing the text, which has none.
 */
#include "draw/RegionClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <string>

void PutRegionOnClipboard(const PlacedRegion& placed)
{
    auto* data = new QMimeData;
    const std::string own = PlacedRegionText(placed);
    // Built from pointer and size, so the whole string goes in by its length, zero bytes included.
    data->setData(QString::fromLatin1(RegionMimeType), QByteArray(own.data(), static_cast<qsizetype>(own.size())));
    data->setText(QString::fromStdString(RegionPicture(placed.region)));
    // The clipboard takes ownership of the QMimeData, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<PlacedRegion> RegionFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr)
        return std::nullopt;
    const QString own = QString::fromLatin1(RegionMimeType);
    if (data->hasFormat(own)) {
        // An own-type entry that fails to parse does not end the search: the plain text is tried
        // next.
        if (std::optional<PlacedRegion> placed = PlacedRegionFromText(data->data(own).toStdString()))
            return placed;
    }
    if (!data->hasText())
        return std::nullopt;
    const std::optional<Region> region = RegionFromPicture(data->text().toStdString());
    if (!region)
        return std::nullopt;
    // A text picture carries no place, so this fixed place is used for every region read from
    // text.
    return PlacedRegion{*region, 1, 0};
}
