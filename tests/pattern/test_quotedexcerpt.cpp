/*
 * Checks QuotedExcerpt, which quotes a text for a message, and CharacterCount, which counts its
 * UTF-8 characters. The rows show that texts of up to 60 characters come back whole. Longer ones
 * keep their first 40 characters, then an ellipsis and the full count, with a dot between
 * thousands. Bytes that start no valid sequence count as one character each and are written as \x
 * and two hex digits. Control and writing-direction characters are written as escapes that still
 * count as one.
 */
#include "QuotedExcerpt.h"

#include <QTest>

namespace {

// Builds long inputs without spelling them out; times counts repeats of the whole piece, which may
// be several bytes long.
QByteArray Repeated(const char* piece, int times)
{
    return QByteArray(piece).repeated(times);
}

} // namespace

class QuotedExcerptTest : public QObject {
    Q_OBJECT

private slots:
    void quotes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("quoted");

        QTest::newRow("empty") << QByteArray() << QByteArray();
        QTest::newRow("a short line, whole") << QByteArray("Leds(1) = 3x") << QByteArray("Leds(1) = 3x");
        QTest::newRow("60 characters, whole") << Repeated("x", 60) << Repeated("x", 60);
        // One character over the limit is enough to cut the text to 40 characters and state 61.
        QTest::newRow("61 characters") << Repeated("x", 61) << Repeated("x", 40) + "… (61 Zeichen)";
        QTest::newRow("999 characters") << Repeated("x", 999) << Repeated("x", 40) + "… (999 Zeichen)";
        QTest::newRow("1000 characters") << Repeated("x", 1000) << Repeated("x", 40) + "… (1.000 Zeichen)";
        // The cut falls by characters, not at a word: "Leds(1) = 3" is 11 characters, so 29 x's
        // fill the 40.
        QTest::newRow("200 000 characters")
            << "Leds(1) = 3" + Repeated("x", 199'989) << "Leds(1) = 3" + Repeated("x", 29) + "… (200.000 Zeichen)";
        QTest::newRow("2 000 000 characters")
            << Repeated("x", 2'000'000) << Repeated("x", 40) + "… (2.000.000 Zeichen)";
        // Characters, not bytes: 120 bytes of "ä" are 60 characters.
        QTest::newRow("60 umlauts, whole") << Repeated("ä", 60) << Repeated("ä", 60);
        QTest::newRow("61 umlauts") << Repeated("ä", 61) << Repeated("ä", 40) + "… (61 Zeichen)";
        // 39 x's and one € make the 40 kept characters, so the three bytes of € are kept together;
        // the total is 39 + 30 = 69.
        QTest::newRow("a three-byte character at the cut")
            << Repeated("x", 39) + Repeated("€", 30) << Repeated("x", 39) + "€… (69 Zeichen)";
        // The 41st character is the first four-byte one, so none of its bytes are kept.
        QTest::newRow("a four-byte character just past the cut")
            << Repeated("x", 40) + Repeated("\xF0\x9F\x98\x80", 30) << Repeated("x", 40) + "… (70 Zeichen)";
        // Bytes that start no character each count as one, so the quote
        // stays short for any input; each is written out.
        QTest::newRow("stray continuation bytes")
            << Repeated("\x80", 100) << Repeated("\\x80", 40) + "… (100 Zeichen)";
        // The two bytes of the unfinished sequence count as two characters, giving 60 + 2 = 62.
        QTest::newRow("a sequence cut short by the text's end")
            << Repeated("x", 60) + "\xE2\x82" << Repeated("x", 40) + "… (62 Zeichen)";
        // \xC3 followed by 'a' starts no valid sequence, so each pair is two characters and 20
        // pairs fill the 40; the hex is written in lower case.
        QTest::newRow("a lead byte before a plain one")
            << Repeated("\xC3" "a", 40) << Repeated("\\xc3" "a", 20) + "… (80 Zeichen)";
        // Control characters are written out, so that no terminal obeys them
        // and no NUL ends the message; they count as one character each.
        QTest::newRow("title, bell and clear")
            << QByteArray("\x1b]0;T\x07\x1b[2J") << QByteArray("\\x1b]0;T\\x07\\x1b[2J");
        // NUL is written as \0 and the other control bytes as \x with two hex digits; even tab and
        // the line end are escaped.
        QTest::newRow("NUL, tab, line end and DEL")
            << QByteArray("a\0b\tc\r\nd\x7f", 9) << QByteArray("a\\0b\\x09c\\x0d\\x0ad\\x7f");
        QTest::newRow("C1 control")
            << QByteArray("\xc2\x9b" "2J \xc2\xa0") << QByteArray("\\u009b2J \xc2\xa0");
        // An escape counts as one character toward the 40, however many bytes it writes.
        QTest::newRow("escapes in a long text")
            << "\x1b" + Repeated("x", 70) << "\\x1b" + Repeated("x", 39) + "… (71 Zeichen)";
        // The controls of the writing direction are written out too, so that
        // "muster\u202eDEL.exe" does not read "musterexe.LED"; each counts as
        // one character.
        QTest::newRow("right-to-left override")
            << QByteArray("muster\u202eDEL.exe") << QByteArray("muster\\u202eDEL.exe");
        QTest::newRow("Arabic letter mark, left-to-right and right-to-left marks")
            << QByteArray("a\u061cb\u200ec\u200fd") << QByteArray("a\\u061cb\\u200ec\\u200fd");
        QTest::newRow("embeddings, pop and overrides")
            << QByteArray("\u202a\u202b\u202c\u202d\u202e") << QByteArray("\\u202a\\u202b\\u202c\\u202d\\u202e");
        QTest::newRow("isolates and their pop")
            << QByteArray("\u2066\u2067\u2068\u2069") << QByteArray("\\u2066\\u2067\\u2068\\u2069");
        // Their neighbours are kept: Arabic semicolon, zero-width joiner,
        // paragraph separator, narrow no-break space, inhibit symmetric swapping.
        QTest::newRow("characters beside them kept")
            << QByteArray("\u061b\u200d\u2029\u202f\u206a") << QByteArray("\u061b\u200d\u2029\u202f\u206a");
        QTest::newRow("a direction control in a long text")
            << "\u202e" + Repeated("x", 70) << "\\u202e" + Repeated("x", 39) + "… (71 Zeichen)";
    }

    void quotes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, quoted);
        // The length is passed explicitly, so the NUL row reaches the function whole.
        const std::string excerpt = QuotedExcerpt(std::string_view(text.constData(), std::size_t(text.size())));
        QCOMPARE(QByteArray::fromStdString(excerpt), quoted);
    }

    void countsCharacters_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("characters");

        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("ASCII") << QByteArray("Leds(1)") << 7;
        QTest::newRow("two, three and four bytes") << QByteArray("ä€\xF0\x9F\x98\x80") << 3;
        QTest::newRow("a lone lead byte") << QByteArray("\xE2x") << 2;
        // 0xFF and 0xC0 start no sequence here, and the lone continuation byte counts on its own,
        // giving three.
        QTest::newRow("a lead byte no sequence has") << QByteArray("\xFF\xC0\x80") << 3;
    }

    void countsCharacters()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, characters);
        QCOMPARE(CharacterCount(std::string_view(text.constData(), std::size_t(text.size()))), std::size_t(characters));
    }
};

QTEST_MAIN(QuotedExcerptTest)
#include "test_quotedexcerpt.moc"
