#pragma once

#include "PictureWork.h"

#include <QByteArray>

// A gzip stream (a compressed SVG) unpacked within a limit: a few hundred
// KiB can unpack to gigabytes.

bool Gzipped(const QByteArray& bytes);

enum class Unpacked { Whole, TooLarge, Broken, Stopped };

// Unpacks `packed` into `unpacked`, but never past `most` bytes: the size
// the stream claims counts for nothing. Stops when `work` is stopped.
Unpacked Gunzipped(const QByteArray& packed, qint64 most, const PictureWork& work, QByteArray& unpacked);
