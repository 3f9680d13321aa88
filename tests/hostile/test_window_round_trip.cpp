// Random patterns, clicked in, saved, cleared and loaded again: the
// toggles, the program lines and the file's bytes come back exactly.
#include "LedLists.h"
#include "WindowDriver.h"

#include <QTemporaryDir>

#include <random>

namespace {

constexpr int Rounds = 300;
// Fixed, so that a failing round can be run again.
constexpr std::mt19937::result_type Seed = 20240615;

// Worked out here, apart from the encoder: column c holds LEDs 10c - 9 ...
// 10c, the top one as bit 0.
std::array<unsigned, ColumnCount> Words(const LedPattern& pattern)
{
    std::array<unsigned, ColumnCount> words{};
    for (int led = 1; led <= LedCount; ++led)
        if (pattern[led - 1])
            words[(led - 1) / 10] += 1u << ((led - 1) % 10);
    return words;
}

QByteArray ExpectedFile(const LedPattern& pattern)
{
    QByteArray bytes;
    for (unsigned word : Words(pattern))
        bytes += ' ' + QByteArray::number(word % 256) + "\r\n " + QByteArray::number(word / 256) + "\r\n";
    return bytes + "\r\n";
}

std::string ExpectedLines(const LedPattern& pattern)
{
    std::string lines;
    const auto words = Words(pattern);
    for (int column = 1; column <= ColumnCount; ++column)
        lines += (column > 1 ? "\r\n" : "") + ("Leds(" + std::to_string(column) + ") = ") + std::to_string(words[column - 1]);
    return lines;
}

} // namespace

class WindowRoundTripTest : public QObject {
    Q_OBJECT

private slots:
    void patternsComeBackFromTheirFiles()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        WindowDriver driver;
        std::mt19937 random(Seed);

        for (int round = 0; round < Rounds; ++round) {
            // From all off to all on, so that both ends come up.
            std::bernoulli_distribution on((round % 11) / 10.0);
            LedPattern pattern{};
            for (bool& led : pattern)
                led = on(random);
            for (int led = 1; led <= LedCount; ++led)
                if (pattern[led - 1])
                    driver.ClickLed(led);
            QCOMPARE(LedsOn(driver.Pattern()), LedsOn(pattern));

            // No create: the save itself writes what the toggles show.
            const QString name = folder.filePath(QStringLiteral("muster%1").arg(round));
            driver.dialog.savePaths.enqueue(name);
            driver.Save();
            const QByteArray saved = FileBytes(name + QStringLiteral(".LED"));
            // All off agrees with the empty byte list that the last clear
            // left, so that list is what the file holds.
            const QByteArray expected = LedsOn(pattern).isEmpty() ? QByteArray("\r\n").repeated(25) : ExpectedFile(pattern);
            QVERIFY2(saved == expected, qPrintable(QStringLiteral("round %1").arg(round)));

            driver.Clear();
            QVERIFY(LedsOn(driver.Pattern()).isEmpty());
            driver.dialog.openPaths.enqueue(name + QStringLiteral(".LED"));
            driver.Load();
            QCOMPARE(LedsOn(driver.Pattern()), LedsOn(pattern));
            QCOMPARE(driver.PanelText(), ExpectedLines(pattern));

            driver.dialog.savePaths.enqueue(name + QStringLiteral("-wieder"));
            driver.Save();
            QVERIFY2(FileBytes(name + QStringLiteral("-wieder.LED")) == saved, qPrintable(QStringLiteral("round %1").arg(round)));
            driver.Clear();
        }
        QVERIFY2(driver.report.messages.isEmpty(), qPrintable(driver.report.messages.join('\n')));
    }
};

QTEST_MAIN(WindowRoundTripTest)
#include "test_window_round_trip.moc"
