#pragma once

#include "TextBitmap.h"

#include <QString>

#include <string_view>
#include <vector>

// The small fixed bitmap fonts of the X Window System (Debian's xfonts-base),
// read through FreeType and drawn pixel for pixel, without smoothing.

struct BitmapFont {
    QString name;  // its cell, columns × rows: "5x7"
    QString path;
    int height = 0;  // rows of a line
};

// Where Debian puts them.
QString BitmapFontFolder();

// Those of the fonts 4x6, 5x7, 5x8, 6x9 and 6x10 that are in the folder with
// Unicode's character codes and that FreeType opens, smallest first; a font
// that is missing or broken is left out.
std::vector<BitmapFont> AvailableBitmapFonts(const QString& folder = BitmapFontFolder());

struct RenderedText {
    bool ok = false;
    TextBitmap bitmap;
    // Characters the font has no glyph for, each once, in the order they come;
    // each is drawn as the font's replacement glyph.
    std::vector<char32_t> missing;
    QString message;  // on failure, for a person
};

// The line of UTF-8 text in the font, glyph after glyph by their advances;
// bytes that are no UTF-8 count as U+FFFD.
RenderedText RenderText(const BitmapFont& font, std::string_view utf8);
