/*
 * Checks that GroupedNumber writes integers with a dot between groups of three digits, as German
 * QLocale formatting does, for signed values down to the smallest qlonglong and for unsigned sizes
 * up to the largest 64-bit value.
 */
#include "GroupedNumber.h"

#include <QLocale>
#include <QTest>

#include <cstdint>
#include <limits>

// A number in a message of the core reads as it does in the window's own
// messages, which German grouping writes.
class GroupedNumberTest : public QObject {
    Q_OBJECT

private slots:
    void writesNumbersAsGermanGroupsThem_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<QString>("text");

        QTest::newRow("zero") << 0LL << "0";
        QTest::newRow("three digits") << 999LL << "999";
        QTest::newRow("four digits") << 1000LL << "1.000";
        QTest::newRow("the largest column word") << 1023LL << "1.023";
        QTest::newRow("the most frames") << 10000LL << "10.000";
        QTest::newRow("the longest duration") << 60000LL << "60.000";
        QTest::newRow("six digits") << 200000LL << "200.000";
        QTest::newRow("seven digits") << 1234567LL << "1.234.567";
        QTest::newRow("negative, three digits") << -999LL << "-999";
        QTest::newRow("negative, four digits") << -1500LL << "-1.500";
        // This magnitude is one more than the largest qlonglong, so the row checks that the value
        // is still written in full.
        QTest::newRow("the smallest") << std::numeric_limits<qlonglong>::min() << "-9.223.372.036.854.775.808";
    }

    void writesNumbersAsGermanGroupsThem()
    {
        QFETCH(qlonglong, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(GroupedNumber(value)), text);
        // Comparing with QLocale too keeps every expected text in line with Qt's German grouping.
        QCOMPARE(QLocale(QLocale::German).toString(value), text);
    }

    void writesUnsignedSizesToo()
    {
        QCOMPARE(QString::fromStdString(GroupedNumber(std::size_t{10001})), QStringLiteral("10.001"));
        const auto largest = std::numeric_limits<std::uint64_t>::max();
        // The unsigned maximum does not fit in qlonglong, so it is compared with QLocale's
        // unsigned output instead of a literal.
        QCOMPARE(QString::fromStdString(GroupedNumber(largest)), QLocale(QLocale::German).toString(qulonglong{largest}));
    }
};

QTEST_APPLESS_MAIN(GroupedNumberTest)
#include "test_groupednumber.moc"
