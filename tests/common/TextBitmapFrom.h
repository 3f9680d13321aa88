#pragma once

#include "TextBitmap.h"

#include <initializer_list>
#include <string_view>

// A text bitmap drawn as rows of '#' (ink) and '.' (none), all of one length.
inline TextBitmap TextBitmapFrom(std::initializer_list<std::string_view> rows)
{
    TextBitmap bitmap;
    bitmap.height = static_cast<int>(rows.size());
    bitmap.width = rows.size() == 0 ? 0 : static_cast<int>(rows.begin()->size());
    bitmap.baseline = bitmap.height;
    for (std::string_view row : rows)
        for (char pixel : row)
            bitmap.pixels.push_back(pixel == '#');
    return bitmap;
}
