/*
 * Checks ReadLineValue, which reads the number at the start of a line as a signed 16-bit value,
 * and NumberText, which writes a number back. Blanks and tabs are skipped, then a sign, digits and
 * an optional fraction are read up to the first other byte. The number is then rounded down toward
 * minus infinity and wrapped into 16 bits, and text without a leading digit gives 0. The rows
 * cover each of these steps, including numbers far longer than any built-in integer holds.
 */
#include "NumberText.h"
#include "ReadLineValue.h"

#include <QTest>

#include <string>

class ReadLineValueTest : public QObject {
    Q_OBJECT

private slots:
    void readsLineValues_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("value");

        QTest::newRow("number text") << QByteArray(" 255") << 255;
        QTest::newRow("no leading blank") << QByteArray("17") << 17;
        QTest::newRow("plus sign") << QByteArray("+17") << 17;
        QTest::newRow("negative") << QByteArray("-1") << -1;
        QTest::newRow("leading spaces and tabs") << QByteArray(" \t  42") << 42;
        QTest::newRow("empty") << QByteArray("") << 0;
        QTest::newRow("blanks only") << QByteArray("   ") << 0;
        QTest::newRow("letters") << QByteArray("abc") << 0;
        QTest::newRow("sign alone") << QByteArray("-") << 0;
        QTest::newRow("digits then letters") << QByteArray("12abc") << 12;
        QTest::newRow("fraction rounds down") << QByteArray(" 2.9") << 2;
        // Rounding goes down, not toward zero: -0.5 gives -1, and "-.5" below does the same.
        QTest::newRow("negative fraction rounds down") << QByteArray("-0.5") << -1;
        QTest::newRow("negative whole with zero fraction") << QByteArray("-3.000") << -3;
        QTest::newRow("negative zero") << QByteArray("-0") << 0;
        QTest::newRow("point without digits ends the number") << QByteArray("5.x") << 5;
        QTest::newRow("fraction without whole part") << QByteArray(".5") << 0;
        QTest::newRow("negative fraction without whole part") << QByteArray("-.5") << -1;
        // Only decimal digits are read: "0x10" stops after its 0, and "&H10" has no digit at all.
        QTest::newRow("exponent is not read") << QByteArray("1e5") << 1;
        QTest::newRow("hexadecimal prefix is not read") << QByteArray("&H10") << 0;
        QTest::newRow("0x prefix is not read") << QByteArray("0x10") << 0;
        QTest::newRow("blank inside the number ends it") << QByteArray("1 2") << 1;
        QTest::newRow("trailing carriage return") << QByteArray(" 7\r") << 7;
        QTest::newRow("NUL ends the number") << QByteArray(" 9\0" "9", 4) << 9;
        QTest::newRow("high bytes") << QByteArray("\xff\x80 1") << 0;

        QTest::newRow("largest 16-bit") << QByteArray("32767") << 32767;
        QTest::newRow("smallest 16-bit") << QByteArray("-32768") << -32768;
        // Wrapping keeps the value modulo 65536 within -32768 to 32767: 65541 - 65536 = 5, 70000 -
        // 65536 = 4464, and -32769 + 65536 = 32767.
        QTest::newRow("65541 keeps its low bits") << QByteArray("65541") << 5;
        QTest::newRow("65536 keeps its low bits") << QByteArray("65536") << 0;
        QTest::newRow("-32769 keeps its low bits") << QByteArray("-32769") << 32767;
        QTest::newRow("70000 keeps its low bits") << QByteArray("70000") << 4464;
        QTest::newRow("32768 wraps to negative") << QByteArray("32768") << -32768;
        // Rounding comes before wrapping: -32768.5 rounds down to -32769, which wraps to 32767.
        QTest::newRow("-32768.5 rounds down past the range") << QByteArray("-32768.5") << 32767;

        const QByteArray sevens(400, '7');
        // The expected values are the full 400-digit numbers reduced to 16 bits; with a fraction,
        // the negative one rounds one further down, from -7281 to -7282.
        QTest::newRow("400 digits") << sevens << 7281;
        QTest::newRow("400 digits, negative") << "-" + sevens << -7281;
        QTest::newRow("400 digits with a fraction") << sevens + ".25" << 7281;
        QTest::newRow("400 digits, negative, with a fraction") << "-" + sevens + ".25" << -7282;
        QByteArray mixed = QByteArray("123456789").repeated(44) + "1234";
        QTest::newRow("400 mixed digits, negative, long fraction")
            << "-" + mixed + "." + QByteArray(400, '0') + "1" << -10531;
    }

    void readsLineValues()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, value);
        QCOMPARE(int(ReadLineValue(std::string_view(text.constData(), size_t(text.size())))), value);
    }

    void numberTextHasItsLeadingBlank_data()
    {
        QTest::addColumn<long long>("value");
        QTest::addColumn<QByteArray>("text");

        // NumberText puts a blank before a number that is not negative; a minus sign takes that
        // place otherwise.
        QTest::newRow("zero") << 0LL << QByteArray(" 0");
        QTest::newRow("seven") << 7LL << QByteArray(" 7");
        QTest::newRow("largest word") << 1023LL << QByteArray(" 1023");
        QTest::newRow("negative") << -3LL << QByteArray("-3");
    }

    void numberTextHasItsLeadingBlank()
    {
        QFETCH(long long, value);
        QFETCH(QByteArray, text);
        QCOMPARE(QByteArray::fromStdString(NumberText(value)), text);
        // Reading back what NumberText writes gives the value again, with the leading blank
        // skipped.
        QCOMPARE(int(ReadLineValue(NumberText(value))), int(value));
    }
};

QTEST_APPLESS_MAIN(ReadLineValueTest)
#include "test_readlinevalue.moc"
