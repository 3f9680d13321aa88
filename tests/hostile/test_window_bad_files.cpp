// The load command given files that people edit by hand or pick by mistake:
// each either sets the toggles its lines define or is refused with a message
// that names it, and the window goes on working.
#include "LedLists.h"
#include "PatternFile.h"
#include "ProgramLines.h"
#include "WindowDriver.h"

#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Only File writes the row's bytes. Every other kind is paired with Refused in the data rows.
enum class Entry { File, Directory, Fifo, Missing, InMissingFolder, LinkLoop };

// Both ends are included, so LedRange(1, 10) gives the ten LEDs 1 to 10.
QList<int> LedRange(int first, int last)
{
    QList<int> leds;
    for (int led = first; led <= last; ++led)
        leds.append(led);
    return leds;
}

// No LED number is -1, so this one-element list can only mean "refused"; rows compare the whole
// list against it.
const QList<int> Refused{-1};

// Lays out what the load is pointed at and gives its path.
QString Prepare(Entry entry, const QByteArray& bytes, const QDir& folder)
{
    // Every kind is laid out at the same name in the temporary folder, and the refusal message is
    // checked for this path.
    const QString path = folder.filePath(QStringLiteral("muster.LED"));
    switch (entry) {
    case Entry::File:
        WriteBytes(path, bytes);
        break;
    case Entry::Directory:
        // A directory now stands where the load expects a file.
        folder.mkpath(QStringLiteral("muster.LED"));
        break;
    case Entry::Fifo:
#ifdef Q_OS_UNIX
        if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
#endif
        break;
    case Entry::Missing:
        break;
    case Entry::InMissingFolder:
        // Returns before anything is made: "fehlt" is never created, so the path's parent folder
        // does not exist.
        return folder.filePath(QStringLiteral("fehlt/muster.LED"));
    case Entry::LinkLoop:
        // The first link points at zurueck.LED, which does not exist yet; the second makes
        // zurueck.LED point back, so following either link never reaches a file.
        QFile::link(folder.filePath(QStringLiteral("zurueck.LED")), path);
        QFile::link(path, folder.filePath(QStringLiteral("zurueck.LED")));
        break;
    }
    return path;
}

// The pattern file of a create with only LED 15 on.
QByteArray FileOfLed15()
{
    // LED 15 is bit 4 of column 2 (LEDs 11 to 20), so column 2's low byte is 16. The file holds 24
    // byte lines, low then high for each of the twelve columns, then an empty line.
    return QByteArray(" 0\r\n 0\r\n 16\r\n") + QByteArray(" 0\r\n").repeated(21) + "\r\n";
}

} // namespace

// Lets QTest::addColumn<Entry> and QFETCH carry the enum.
Q_DECLARE_METATYPE(Entry)

class BadFileTest : public QObject {
    Q_OBJECT

private slots:
    void loadSetsTheTogglesOrRefuses_data()
    {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<QByteArray>("bytes");
        // The LEDs the file's lines switch on, or Refused.
        QTest::addColumn<QList<int>>("leds");

        const auto file = [](const char* name, const QByteArray& bytes, const QList<int>& leds) {
            QTest::newRow(name) << Entry::File << bytes << leds;
        };
        const QByteArray sevens(400, '7');
        const QByteArray mib(FileMaxBytes, 'x');
        // Column 1 all on, then one long line that fills the file up to 1 MiB.
        const QByteArray columnOne(" 255\r\n 3\r\n");
        // columnOne is 10 bytes, so the filler is FileMaxBytes - 12 bytes and the total with the
        // final CR LF is exactly FileMaxBytes. Column 1's word is 255 + 3 × 256 = 1023, which
        // turns on LEDs 1 to 10.
        const QByteArray oneMiB = columnOne + mib.left(mib.size() - columnOne.size() - 2) + "\r\n";

        file("empty file", "", {});
        file("only CR LF", "\r\n", {});
        // Thirty lines are more than the 24 a pattern uses, yet the row expects all LEDs on and no
        // refusal.
        file("lines of -1", QByteArray("-1\r\n").repeated(30), LedRange(1, 120));
        // 7...7 (400 digits) keeps 7281 = 0x1C71; its negative 0xE38F.
        file("400-digit numbers", sevens + "\r\n" + sevens + "\r\n-" + sevens + "\r\n", {1, 5, 6, 7, 9, 11, 12, 13, 14, 18});
        // Each line reads as 1, stopping at "e": 1 as the low byte is LED 1, and 1 as the high
        // byte (256) is LED 9.
        file("1e5", "1e5\r\n1e5\r\n", {1, 9});
        file("&H10", "&H10\r\n&H3\r\n", {});
        file("12abc", "12abc\r\n", {3, 4});
        // 2 is read twice, with the fraction dropped: LED 2 from the low byte, and LED 10 from the
        // high byte (512).
        file(" 2.9", " 2.9\r\n 2.9\r\n", {2, 10});
        file("-0.5", "-0.5\r\n-0.5\r\n", LedRange(1, 10));
        // 5 is LEDs 1 and 3; 1 as the high byte is LED 9. Tabs and blanks on both sides are passed
        // over.
        file("tabs", "\t5\r\n\t \t1\t\r\n", {1, 3, 9});
        // The length is given because the literal holds NULs. " 9" gives LEDs 1 and 4, the "\0\0"
        // line gives 0, and " 7" as column 2's low byte gives LEDs 11 to 13.
        file("NUL bytes", QByteArray(" 9\0 3\r\n\0\0\r\n 7", 14), {1, 4, 11, 12, 13});
        QByteArray high;
        for (int byte = 128; byte <= 255; ++byte)
            high += char(byte);
        // 5 as the high byte is bits 8 and 10, but only LED 9 is expected, so the bit past the
        // column's ten LEDs is dropped.
        file("bytes 128 to 255", high + "\r\n 5" + high + "\r\n", {9});
        // 1...1 (1048576 digits) keeps 29127 = 0x71C7.
        file("one 1 MiB line without a line end", QByteArray(FileMaxBytes, '1'), {1, 2, 3, 7, 8});
        file("file of exactly 1 MiB", oneMiB, LedRange(1, 10));
        // One byte past FileMaxBytes is refused, so the limit includes the last byte.
        file("file of 1 MiB and 1 byte", oneMiB + "\n", Refused);

        QTest::newRow("directory") << Entry::Directory << QByteArray() << Refused;
        QTest::newRow("FIFO") << Entry::Fifo << QByteArray() << Refused;
        QTest::newRow("missing file") << Entry::Missing << QByteArray() << Refused;
        QTest::newRow("file in a missing folder") << Entry::InMissingFolder << QByteArray() << Refused;
        QTest::newRow("symbolic link loop") << Entry::LinkLoop << QByteArray() << Refused;
    }

    void loadSetsTheTogglesOrRefuses()
    {
        QFETCH(Entry, entry);
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, leds);
#ifndef Q_OS_UNIX
        // Prepare makes neither of these entries off Unix, so the row is skipped there.
        if (entry == Entry::Fifo || entry == Entry::LinkLoop)
            QSKIP("FIFOs and link loops are made only on Unix");
#endif

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        WindowDriver driver;
        // A created pattern with LEDs 50 and 77 is what a refused load must leave unchanged.
        driver.ClickLed(50);
        driver.ClickLed(77);
        driver.Create();
        const LedPattern patternBefore = driver.Pattern();
        const std::string linesBefore = driver.PanelText();

        const QString path = Prepare(entry, bytes, QDir(folder.path()));
        // The queued path answers the load's file dialog.
        driver.dialog.openPaths.enqueue(path);
        driver.Load();

        // A successful load shows the file's native path; a refusal leaves StartFolderText.
        QCOMPARE(driver.Label2(), leds == Refused ? StartFolderText() : QDir::toNativeSeparators(path));
        if (leds == Refused) {
            QCOMPARE(driver.report.messages.size(), 1);
            QVERIFY2(driver.report.messages.first().contains(QDir::toNativeSeparators(path)),
                     qPrintable(driver.report.messages.first()));
            // A refused load leaves List1 empty.
            QVERIFY(driver.window.List1().empty());
            QCOMPARE(LedsOn(driver.Pattern()), LedsOn(patternBefore));
            QCOMPARE(driver.PanelText(), linesBefore);
        } else {
            QVERIFY2(driver.report.messages.isEmpty(), qPrintable(driver.report.messages.join('\n')));
            QCOMPARE(LedsOn(driver.Pattern()), leds);
            QCOMPARE(driver.PanelText(), BuildProgramLines(PatternWith(leds)));
        }

        // The window still works: a create and a save write a sane file.
        const qsizetype messages = driver.report.messages.size();
        driver.Clear();
        driver.ClickLed(15);
        driver.Create();
        const QString after = folder.filePath(QStringLiteral("danach"));
        driver.dialog.savePaths.enqueue(after);
        driver.Save();
        QCOMPARE(driver.report.messages.size(), messages);
        // The dialog gives "danach" without an extension; the save writes danach.LED.
        QCOMPARE(FileBytes(after + QStringLiteral(".LED")), FileOfLed15());
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(after + QStringLiteral(".LED")));
    }
};

QTEST_MAIN(BadFileTest)
#include "test_window_bad_files.moc"
