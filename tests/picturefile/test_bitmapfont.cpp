/*
 * Checks the bitmap font code against FreeType read directly: which fonts AvailableBitmapFonts
 * finds in the system folder or in a given one, and that RenderText draws text pixel for pixel as
 * the font file does. Reference opens a font file with FreeType and draws text as rows of '#' and
 * '.'. Rows turns a TextBitmap into the same form, so the two compare as string lists and a
 * failure shows the differing rows. Cut slices out column ranges so single glyph cells can be
 * compared. A test that needs a given font skips through SKIP_WITHOUT_FONT when
 * AvailableBitmapFonts does not list it, so the suite also runs on a machine without these fonts.
 */
#include "BitmapFont.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H

#include <memory>

namespace {

// The expected fonts in their expected order: findsTheInstalledFonts compares the found names with
// the installed ones in this same order.
const QStringList FontNames = {"4x6", "5x7", "5x8", "6x9", "6x10"};

// The font's file in the system's folder, by either of its names.
QString FontFile(const QString& name)
{
    // The plain name is tried before the -ISO10646-1 one, so when both files exist the plain one
    // wins, and findsTheInstalledFonts expects AvailableBitmapFonts to pick that same file.
    for (const QString& file : {name + ".pcf.gz", name + "-ISO10646-1.pcf.gz"}) {
        const QString path = QDir(BitmapFontFolder()).filePath(file);
        if (QFile::exists(path))
            return path;
    }
    // An empty path marks the font as not installed.
    return {};
}

// The text as the font file draws it, read apart from the program: the
// font's strike asked for by its pixel size, every glyph in a cell of the
// font's fixed width, the line as high as the font's PIXEL_SIZE property.
class Reference {
public:
    // The path must name a font FreeType can open, since the return codes are not looked at; the
    // tests build a Reference from a path that AvailableBitmapFonts returned or that FontFile
    // found.
    explicit Reference(const QString& path)
    {
        FT_Init_FreeType(&library_);
        FT_New_Face(library_, QFile::encodeName(path).constData(), 0, &face_);
        BDF_PropertyRec pixelSize;
        FT_Get_BDF_Property(face_, "PIXEL_SIZE", &pixelSize);
        // findsTheInstalledFonts compares BitmapFont::height with this property, so the line
        // height comes from PIXEL_SIZE and not from the glyph bounds.
        height_ = pixelSize.u.integer;
        FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(height_));
        // The ascender is in 26.6 fixed point, so dividing by 64 gives whole pixels, for example
        // 320 gives 5. It is the baseline's distance from the top of the line.
        ascent_ = static_cast<int>(face_->size->metrics.ascender / 64);
        // The first strike's width is used as every glyph's cell width, which only holds for
        // fixed-width fonts like these.
        cellWidth_ = face_->available_sizes[0].width;
    }
    ~Reference()
    {
        // The face belongs to the library, so it is released first.
        FT_Done_Face(face_);
        FT_Done_FreeType(library_);
    }
    // A copy would release the same face and library a second time.
    Reference(const Reference&) = delete;
    Reference& operator=(const Reference&) = delete;

    int height() const { return height_; }
    int cellWidth() const { return cellWidth_; }
    // Index 0 means no glyph is mapped to the character.
    bool has(char32_t character) const { return FT_Get_Char_Index(face_, character) != 0; }

    // Rows of '#' and '.', with the glyph `index` where the font lacks one.
    QStringList drawn(const QString& text, FT_UInt replacement = 0) const
    {
        const QList<uint> characters = text.toUcs4();
        // Starts all dark, with one cell per code point and not per UTF-16 unit. For example,
        // "Hallo" with a 5-pixel cell gives height_ rows of 25 dots each.
        QStringList rows(height_, QString(cellWidth_ * characters.size(), '.'));
        for (qsizetype i = 0; i < characters.size(); ++i) {
            // A missing character is drawn with the replacement glyph instead, so the rows show
            // what the program is expected to draw for it.
            if (has(characters[i]))
                FT_Load_Char(face_, characters[i], FT_LOAD_RENDER | FT_LOAD_MONOCHROME);
            else
                FT_Load_Glyph(face_, replacement, FT_LOAD_RENDER | FT_LOAD_MONOCHROME);
            const FT_GlyphSlot slot = face_->glyph;
            for (unsigned row = 0; row < slot->bitmap.rows; ++row)
                for (unsigned column = 0; column < slot->bitmap.width; ++column) {
                    // Monochrome bitmaps pack 8 pixels per byte, most significant bit first, and
                    // each row starts pitch bytes after the previous one. For example, column 10
                    // is bit 0x80 >> 2 of byte 1.
                    const unsigned char byte = slot->bitmap.buffer[row * slot->bitmap.pitch + column / 8];
                    // bitmap_top counts upward from the baseline, so glyph row 0 lands ascent_ -
                    // bitmap_top rows below the top. With ascent 5 and bitmap_top 5 it lands at y
                    // 0.
                    const int y = ascent_ - slot->bitmap_top + static_cast<int>(row);
                    const int x = static_cast<int>(i) * cellWidth_ + slot->bitmap_left + static_cast<int>(column);
                    // Pixels above or below the line, or outside the whole text, are dropped. A
                    // glyph that reaches into a neighbouring cell still marks pixels there.
                    if ((byte & (0x80 >> (column % 8))) && y >= 0 && y < height_ && x >= 0 && x < rows[y].size())
                        rows[y][x] = '#';
                }
        }
        return rows;
    }

private:
    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
    int ascent_ = 0;
    int cellWidth_ = 0;
    int height_ = 0;
};

// Reads the rendered bitmap row by row into the same '#'/'.' form that Reference::drawn gives.
QStringList Rows(const TextBitmap& bitmap)
{
    QStringList rows;
    for (int row = 0; row < bitmap.height; ++row) {
        QString line;
        for (int column = 0; column < bitmap.width; ++column)
            line += bitmap.At(column, row) ? '#' : '.';
        rows.append(line);
    }
    return rows;
}

// Columns [first, first + count) of the rows.
QStringList Cut(const QStringList& rows, int first, int count)
{
    QStringList cut;
    for (const QString& row : rows)
        cut.append(row.mid(first, count));
    return cut;
}

// When the name is not among the found fonts, this returns a default BitmapFont with an empty
// path, which SKIP_WITHOUT_FONT checks.
BitmapFont FontOrSkip(const QString& name)
{
    for (const BitmapFont& font : AvailableBitmapFonts())
        if (font.name == name)
            return font;
    return {};
}

} // namespace

// Declares `font` in the calling test and skips the test when `name` is not found; `name` may be a
// QString or a string literal.
#define SKIP_WITHOUT_FONT(font, name)                                                     \
    const BitmapFont font = FontOrSkip(name);                                             \
    if (font.path.isEmpty())                                                              \
        QSKIP(qPrintable("The font " + QString(name) + " is not installed (xfonts-base)"))

class BitmapFontTest : public QObject {
    Q_OBJECT

private slots:
    // The found fonts must be exactly the FontNames entries whose files exist, in FontNames order.
    // Each must have the file FontFile picks and the height FreeType reports.
    void findsTheInstalledFonts()
    {
        QStringList installed;
        for (const QString& name : FontNames)
            if (!FontFile(name).isEmpty())
                installed.append(name);
        if (installed.isEmpty())
            QSKIP("No misc-fixed font is installed (xfonts-base)");

        QStringList found;
        for (const BitmapFont& font : AvailableBitmapFonts()) {
            found.append(font.name);
            QCOMPARE(font.path, FontFile(font.name));
            QCOMPARE(font.height, Reference(font.path).height());
        }
        QCOMPARE(found, installed);
    }

    // The folder holds two real fonts, one under each naming, and a file named 5x8 that is not a
    // font. The list must leave out the broken file and keep the suffixed 6x10 path, and a folder
    // that does not exist must give an empty list.
    void leavesOutMissingAndBrokenFonts()
    {
        const QString small = FontFile("4x6");
        const QString large = FontFile("6x10");
        if (small.isEmpty() || large.isEmpty())
            QSKIP("The fonts 4x6 and 6x10 are not installed (xfonts-base)");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QFile::copy(small, folder.filePath("4x6.pcf.gz")));
        QVERIFY(QFile::copy(large, folder.filePath("6x10-ISO10646-1.pcf.gz")));
        QFile broken(folder.filePath("5x8.pcf.gz"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a font");
        broken.close();

        const std::vector<BitmapFont> fonts = AvailableBitmapFonts(folder.path());
        QCOMPARE(fonts.size(), std::size_t{2});
        QCOMPARE(fonts[0].name, QString("4x6"));
        QCOMPARE(fonts[0].height, 6);
        QCOMPARE(fonts[1].name, QString("6x10"));
        QCOMPARE(fonts[1].path, folder.filePath("6x10-ISO10646-1.pcf.gz"));
        QCOMPARE(fonts[1].height, 10);
        QVERIFY(AvailableBitmapFonts(folder.filePath("none")).empty());
    }

    // Every text is run in every font. The punctuation row ends in a euro sign, and the test
    // checks that each font has it before rendering.
    void drawsAsTheFontFile_data()
    {
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("text");

        for (const QString& font : FontNames) {
            const QByteArray name = font.toLatin1();
            QTest::newRow(name + " Hallo") << font << QString("Hallo");
            QTest::newRow(name + " umlauts and sharp s") << font << QString("ÄÖÜäöüß");
            QTest::newRow(name + " digits") << font << QString("0123456789");
            QTest::newRow(name + " punctuation") << font << QString(".,;:!?-()\"'/ €");
        }
    }

    void drawsAsTheFontFile()
    {
        QFETCH(QString, font);
        QFETCH(QString, text);
        SKIP_WITHOUT_FONT(installed, font);
        const Reference reference(installed.path);
        // If the font lacked a character the row would depend on the replacement glyph, so the row
        // fails here instead.
        for (uint character : text.toUcs4())
            QVERIFY2(reference.has(character), "the font lacks a character of the text");

        // toStdString gives UTF-8, so RenderText receives UTF-8 bytes.
        const RenderedText rendered = RenderText(installed, text.toStdString());
        QVERIFY(rendered.ok);
        QVERIFY(rendered.missing.empty());
        // One cell per code point: with a 6-pixel cell, "Hallo" is 30 columns wide.
        QCOMPARE(rendered.bitmap.width, reference.cellWidth() * text.toUcs4().size());
        QCOMPARE(rendered.bitmap.height, installed.height);
        QCOMPARE(Rows(rendered.bitmap), reference.drawn(text));
    }

    void drawsEachUmlautApart_data()
    {
        QTest::addColumn<QString>("font");
        for (const QString& font : FontNames)
            QTest::newRow(font.toLatin1()) << font;
    }

    // Each one its own glyph, none the plain letter nor the replacement.
    void drawsEachUmlautApart()
    {
        QFETCH(QString, font);
        SKIP_WITHOUT_FONT(installed, font);
        // Accented letters come before the plain ones, so a lost accent or a plain s for ß shows
        // up as a duplicate when the plain letter is reached.
        const QString letters = "ÄÖÜäöüßAOUaous";
        const RenderedText rendered = RenderText(installed, letters.toStdString());
        const RenderedText replacement = RenderText(installed, "\u4E2D");
        QVERIFY(rendered.ok && replacement.ok);
        // The cells are equally wide, so the width divided by the 14 letters gives one cell.
        const int cell = rendered.bitmap.width / static_cast<int>(letters.size());
        const QStringList rows = Rows(rendered.bitmap);
        QList<QStringList> glyphs;
        for (int i = 0; i < letters.size(); ++i) {
            const QStringList glyph = Cut(rows, i * cell, cell);
            QVERIFY2(!glyphs.contains(glyph), qPrintable(letters.mid(i, 1) + " looks like another letter"));
            QVERIFY(glyph != Rows(replacement.bitmap));
            glyphs.append(glyph);
        }
    }

    void namesTheMissingCharacters()
    {
        SKIP_WITHOUT_FONT(installed, "5x7");
        const Reference reference(installed.path);
        QVERIFY(!reference.has(U'\u4E2D') && !reference.has(U'\U0001F600'));

        // The text holds one missing character from the BMP and one from beyond it, with the first
        // repeated. missing must list each once, in order of first appearance.
        const RenderedText rendered = RenderText(installed, "A\u4E2Dx\U0001F600\u4E2D");
        QVERIFY(rendered.ok);
        QCOMPARE(rendered.missing, (std::vector<char32_t>{U'\u4E2D', U'\U0001F600'}));
        // Drawn as the font's default character, which FreeType gives as glyph 0.
        QCOMPARE(Rows(rendered.bitmap), reference.drawn("A\u4E2Dx\U0001F600\u4E2D", 0));
        // Columns 5 to 9 are the second cell when cells are 5 wide, so the replacement glyph must
        // show at least one lit pixel.
        QVERIFY(Cut(Rows(rendered.bitmap), 5, 5).join("").contains('#'));
    }

    void drawsNoTextAsAnEmptyLine()
    {
        SKIP_WITHOUT_FONT(installed, "6x9");
        // Empty text still gets the font's full line height, with width 0.
        const RenderedText rendered = RenderText(installed, "");
        QVERIFY(rendered.ok);
        QCOMPARE(rendered.bitmap.width, 0);
        QCOMPARE(rendered.bitmap.height, 9);
        QVERIFY(rendered.missing.empty());
    }

    void refusesAFontThatIsGone()
    {
        QTemporaryDir folder;
        // The path points into an empty temporary folder, so the file does not exist. The expected
        // message holds the font name and the path in native form.
        const BitmapFont gone{"5x7", folder.filePath("5x7.pcf.gz"), 7};
        const RenderedText rendered = RenderText(gone, "Hallo");
        QVERIFY(!rendered.ok);
        QCOMPARE(rendered.message,
            QString("Die Schrift „5x7“ (%1) kann nicht gelesen werden.").arg(QDir::toNativeSeparators(gone.path)));
    }
};

// Runs the tests without creating an application object.
QTEST_APPLESS_MAIN(BitmapFontTest)
#include "test_bitmapfont.moc"
