/*
 * Finds the X Window System's fixed bitmap fonts in a folder and draws a line of text in one of
 * them as on-and-off pixels, through FreeType. Each call opens its own FreeType library and face,
 * held by unique_ptr with deleters that free them on every return, so nothing is kept between
 * calls. RenderText first loads every character's glyph as a one-bit bitmap and sums their
 * advances for the width. It then sets each glyph's ink at the pen position, relative to the
 * baseline.
 */
#include "BitmapFont.h"

#include <QDir>
#include <QFile>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <memory>

namespace {

// Deleters for unique_ptr. Where both are held, the face is declared after the library, so it is
// freed before the library that made it.
struct LibraryDone {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
};
struct FaceDone {
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using Library = std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDone>;
using Face = std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDone>;

Library OpenLibrary()
{
    FT_Library library = nullptr;
    // Null when FreeType cannot start; both callers test this before opening a face.
    return Library(FT_Init_FreeType(&library) == 0 ? library : nullptr);
}

// The face at its one size, with Unicode's codes; none if the file is no
// such font.
Face OpenFace(FT_Library library, const QString& path)
{
    FT_Face opened = nullptr;
    if (FT_New_Face(library, QFile::encodeName(path).constData(), 0, &opened) != 0)
        return nullptr;
    Face face(opened);
    // A face with no fixed size is no bitmap font. The first size is taken, and the Unicode
    // character map is required so that codes can be looked up directly.
    if (face->num_fixed_sizes < 1 || FT_Select_Size(face.get(), 0) != 0 ||
        FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) != 0)
        return nullptr;
    return face;
}

int Ascent(FT_Face face)
{
    // The metrics are 26.6 fixed point, so a shift by 6 gives whole pixels.
    return static_cast<int>(face->size->metrics.ascender >> 6);
}

int LineHeight(FT_Face face)
{
    // The descender is negative, hence negated: an ascender of 320 and a descender of -64 give 5 +
    // 1 = 6 rows.
    return Ascent(face) + static_cast<int>(-face->size->metrics.descender >> 6);
}

struct Glyph {
    int left = 0;
    int top = 0;  // rows above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;
    std::vector<bool> ink;  // row by row
};

bool LoadGlyph(FT_Face face, FT_UInt index, Glyph& glyph)
{
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO)
        return false;
    glyph.left = slot->bitmap_left;
    glyph.top = slot->bitmap_top;
    glyph.width = static_cast<int>(bitmap.width);
    glyph.rows = static_cast<int>(bitmap.rows);
    glyph.advance = static_cast<int>(slot->advance.x >> 6);
    glyph.ink.clear();
    for (int row = 0; row < glyph.rows; ++row) {
        // Rows are pitch bytes apart, and each byte holds 8 pixels with the leftmost in the top
        // bit, so column 10 is byte 1, shifted right by 5.
        const unsigned char* line = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        for (int column = 0; column < glyph.width; ++column)
            glyph.ink.push_back(((line[column / 8] >> (7 - column % 8)) & 1) != 0);
    }
    return true;
}

QString CannotDraw(const BitmapFont& font)
{
    return QStringLiteral("Die Schrift „%1“ (%2) kann nicht gelesen werden.")
        .arg(font.name, QDir::toNativeSeparators(font.path));
}

} // namespace

QString BitmapFontFolder()
{
    return QStringLiteral("/usr/share/fonts/X11/misc");
}

std::vector<BitmapFont> AvailableBitmapFonts(const QString& folder)
{
    const Library library = OpenLibrary();
    std::vector<BitmapFont> fonts;
    if (!library)
        return fonts;
    const QDir dir(folder);
    for (const char* name : {"4x6", "5x7", "5x8", "6x9", "6x10"}) {
        // Debian names the Unicode faces plainly; a font built from the
        // sources keeps the encoding in the name.
        for (const QString& suffix : {QStringLiteral(".pcf.gz"), QStringLiteral("-ISO10646-1.pcf.gz"), QStringLiteral(".pcf")}) {
            const QString path = dir.filePath(QLatin1String(name) + suffix);
            if (!QFile::exists(path))
                continue;
            // The first suffix whose file exists and opens wins, so each name appears at most
            // once; a name with no such file is left out.
            if (const Face face = OpenFace(library.get(), path)) {
                fonts.push_back({QLatin1String(name), path, LineHeight(face.get())});
                break;
            }
        }
    }
    return fonts;
}

RenderedText RenderText(const BitmapFont& font, std::string_view utf8)
{
    RenderedText result;
    const Library library = OpenLibrary();
    const Face face = library ? OpenFace(library.get(), font.path) : nullptr;
    if (!face) {
        result.message = CannotDraw(font);
        return result;
    }

    const QList<uint> characters = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())).toUcs4();
    std::vector<Glyph> glyphs(static_cast<std::size_t>(characters.size()));
    int width = 0;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i];
        // Glyph 0 is the one FreeType gives for a code the font lacks: the
        // font's own default character.
        const FT_UInt index = FT_Get_Char_Index(face.get(), character);
        // Each missing code is recorded once, but its glyph 0 is still loaded and drawn.
        if (index == 0 && std::find(result.missing.begin(), result.missing.end(), character) == result.missing.end())
            result.missing.push_back(character);
        if (!LoadGlyph(face.get(), index, glyphs[static_cast<std::size_t>(i)])) {
            // A glyph that fails to load fails the whole text, leaving no partial list of missing
            // characters.
            result.missing.clear();
            result.message = CannotDraw(font);
            return result;
        }
        width += glyphs[static_cast<std::size_t>(i)].advance;
    }

    TextBitmap& bitmap = result.bitmap;
    bitmap.width = width;
    bitmap.height = LineHeight(face.get());
    bitmap.baseline = Ascent(face.get());
    // All pixels start off; an empty text gives a width of 0 and no pixels.
    bitmap.pixels.assign(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height), false);
    int pen = 0;
    for (const Glyph& glyph : glyphs) {
        for (int row = 0; row < glyph.rows; ++row) {
            // top counts rows above the baseline, so row 0 of a glyph whose top equals the
            // baseline lands on y 0.
            const int y = bitmap.baseline - glyph.top + row;
            for (int column = 0; column < glyph.width; ++column) {
                const int x = pen + glyph.left + column;
                // Ink beyond the line's cells is cut, as the font's cells are.
                if (x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height &&
                    glyph.ink[static_cast<std::size_t>(row * glyph.width + column)])
                    bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)] = true;
            }
        }
        pen += glyph.advance;
    }
    result.ok = true;
    return result;
}
