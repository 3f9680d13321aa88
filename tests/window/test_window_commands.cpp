// The window's commands, driven by clicks on its named controls: the toggles
// and their indicators, create, show or hide, clear, save and load, the
// typical road from a click to a file, and the failures.

#include "WindowDriver.h"

#include "Encoding.h"
#include "PatternFile.h"
#include "ProgramLines.h"

#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>

namespace {

// The only two colours ShapeColour is compared with: Dark for an LED that is off, Lit for one that
// is on.
const QColor Dark(64, 0, 0);
const QColor Lit(255, 0, 0);

// One ByteList entry per string, in the given order; the leading space in each string is part of
// the compared text.
ByteList EntriesOf(std::initializer_list<const char*> texts)
{
    return ByteList(texts.begin(), texts.end());
}

// The reference text for the panel, made by BuildProgramLines from the pattern alone, independent
// of the window's state.
std::string LinesOf(const LedPattern& pattern)
{
    return BuildProgramLines(pattern);
}

// Makes what stands at a path before the window reads it.
using MadeAt = std::function<void(const QString& path)>;

} // namespace

// Registered so that QFETCH can hand a MadeAt lambda from the data rows to
// failedLoadLeavesTheNamedState.
Q_DECLARE_METATYPE(MadeAt)

class WindowCommands : public QObject {
    Q_OBJECT

private:
    // One temporary folder serves every test function; init empties it before each function and
    // each data row, so files from one case never reach the next.
    QTemporaryDir folder_;

    QString PathIn(const QString& name) const { return folder_.filePath(name); }

private slots:
    // Each entry is removed by its kind, folders recursively, and any removal that fails fails the
    // test, so no case starts on leftovers.
    void init()
    {
        QVERIFY(folder_.isValid());
        QDir dir(folder_.path());
        for (const QString& entry : dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries))
            QVERIFY(QFileInfo(dir.filePath(entry)).isDir() ? QDir(dir.filePath(entry)).removeRecursively()
                                                            : dir.remove(entry));
    }

    void startState()
    {
        WindowDriver driver;
        // Every LED from 1 to LedCount starts unchecked and dark.
        for (int led = 1; led <= LedCount; ++led) {
            QVERIFY(!driver.Toggle(led)->isChecked());
            QCOMPARE(driver.ShapeColour(led), Dark);
        }
        QVERIFY(!driver.Button(QStringLiteral("Check121"))->isChecked());
        QVERIFY(driver.Text3()->isHidden());
        QCOMPARE(driver.Text3Lines(), QString());
        QVERIFY(driver.window.List1().empty());
        // Label2 and Text2 both start with StartFolderText; later tests compare against it to show
        // that a cancelled or failed command left the label alone.
        QCOMPARE(driver.Label2(), StartFolderText());
        QCOMPARE(driver.Named<QLineEdit>(QStringLiteral("Text2"))->text(), StartFolderText());
        QCOMPARE(driver.window.windowTitle(), QStringLiteral("Form1"));
    }

    // Without an icon theme that has the program's icon, the window shows
    // the one built in, once it has been painted.
    void windowHasTheBuiltInIcon()
    {
        WindowDriver driver;
        // QTRY_VERIFY polls the event loop, because the icon is only set once the window has been
        // painted.
        QTRY_VERIFY(!driver.window.windowIcon().isNull());
        // A 64-pixel request giving a 64 by 64 image shows the icon can be drawn at that size.
        QCOMPARE(driver.window.windowIcon().pixmap(64).toImage().size(), QSize(64, 64));
    }

    void clickingAToggleSwitchesItsIndicator_data()
    {
        // The rows cover the first LED, one in between and the last one.
        QTest::addColumn<int>("led");
        QTest::newRow("top left") << 1;
        QTest::newRow("LED 15") << 15;
        QTest::newRow("bottom right") << 120;
    }
    void clickingAToggleSwitchesItsIndicator()
    {
        QFETCH(int, led);
        WindowDriver driver;
        driver.ClickLed(led);
        QVERIFY(driver.Toggle(led)->isChecked());
        QCOMPARE(driver.ShapeColour(led), Lit);
        // Only the three LEDs of the data rows are checked to stay dark, the clicked one skipped.
        for (int other : {1, 15, 120})
            if (other != led)
                QCOMPARE(driver.ShapeColour(other), Dark);
        driver.ClickLed(led);
        QVERIFY(!driver.Toggle(led)->isChecked());
        QCOMPARE(driver.ShapeColour(led), Dark);
    }

    // Click "15", create, show, save: the road every user walks.
    void typicalRoad()
    {
        WindowDriver driver;
        driver.ClickLed(15);
        QCOMPARE(driver.ShapeColour(15), Lit);

        driver.Create();
        // Create gives 24 entries, all " 0" except the third, which holds " 16" for LED 15 alone.
        const ByteList expected = EntriesOf({" 0", " 0", " 16", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0",
                                             " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0", " 0"});
        QCOMPARE(driver.window.List1(), expected);
        QCOMPARE(driver.PanelText(), LinesOf(PatternWith({15})));
        // Text3Lines holds the created lines even while the panel is hidden; its second line
        // carries the 16 from the byte list.
        QVERIFY(driver.Text3Lines().split(QLatin1Char('\n')).at(1) == QStringLiteral("Leds(2) = 16"));
        QVERIFY(driver.Text3()->isHidden());

        driver.ShowOrHide();
        QVERIFY(driver.Text3()->isVisible());
        // Created while hidden, shown in the field once the panel is shown.
        QVERIFY(driver.Text3Field()->toPlainText().split(QLatin1Char('\n')).at(1) == QStringLiteral("Leds(2) = 16"));

        // The test dialog answers each save with the next queued path; "muster" has no suffix, so
        // the window writes muster.LED.
        driver.dialog.savePaths.enqueue(PathIn(QStringLiteral("muster")));
        driver.Save();
        const QString written = PathIn(QStringLiteral("muster.LED"));
        // The 24 entries, each followed by CRLF, then one empty line: 25 lines in all, as
        // saveAtStartWritesEmptyLines and savingALoadedFileAgainKeepsItsLines also show for an
        // empty list and for a longer one.
        QByteArray bytes(" 0\r\n 0\r\n 16\r\n");
        for (int line = 3; line < 24; ++line)
            bytes += " 0\r\n";
        bytes += "\r\n";
        QCOMPARE(FileBytes(written), bytes);
        // After a successful save Label2 names the written file in native separators.
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(written));
        QVERIFY(driver.report.messages.isEmpty());
    }

    // Create neither shows nor hides the panel: hidden stays hidden, shown stays shown, and the
    // shown text follows each new pattern.
    void createKeepsThePanelsVisibility()
    {
        WindowDriver driver;
        driver.ClickLed(1);
        driver.Create();
        QVERIFY(driver.Text3()->isHidden());
        driver.ShowOrHide();
        QVERIFY(driver.Text3()->isVisible());
        QCOMPARE(driver.PanelText(), LinesOf(PatternWith({1})));

        driver.ClickLed(120);
        driver.Create();
        QVERIFY(driver.Text3()->isVisible());
        QCOMPARE(driver.PanelText(), LinesOf(PatternWith({1, 120})));

        driver.ShowOrHide();
        QVERIFY(driver.Text3()->isHidden());
    }

    // Lines written while the panel is hidden are in its field when the
    // panel is shown again, and what the panel gives back is the new lines
    // all the while.
    void linesWrittenWhileHiddenReachTheFieldWhenShown()
    {
        WindowDriver driver;
        driver.ClickLed(1);
        driver.Create();
        // Shown and hidden again before the second create, so the field already holds the lines of
        // the first create when the new ones are written.
        driver.ShowOrHide();
        driver.ShowOrHide();
        QVERIFY(driver.Text3()->isHidden());

        driver.ClickLed(120);
        driver.Create();
        QCOMPARE(driver.PanelText(), LinesOf(PatternWith({1, 120})));

        driver.ShowOrHide();
        // The field separates lines with \n where the built lines use \r\n, so its text is
        // converted before the comparison.
        QCOMPARE(driver.Text3Field()->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toStdString(),
                 LinesOf(PatternWith({1, 120})));
        QCOMPARE(driver.PanelText(), LinesOf(PatternWith({1, 120})));
    }

    void clearSwitchesEverythingOff()
    {
        WindowDriver driver;
        // One path queued for the single save, which sets Label2; Clear must leave that label as
        // it was.
        driver.dialog.savePaths.enqueue(PathIn(QStringLiteral("kept")));
        driver.ClickLed(1);
        driver.ClickLed(120);
        driver.Create();
        driver.Save();
        const QString label = driver.Label2();
        driver.ShowOrHide();

        driver.Clear();
        // Clear switches every toggle off, unchecks Check121, hides the panel and empties the byte
        // list; Text3Lines then holds a single space rather than nothing.
        QCOMPARE(driver.Pattern(), LedPattern{});
        QCOMPARE(driver.ShapeColour(1), Dark);
        QCOMPARE(driver.ShapeColour(120), Dark);
        QVERIFY(!driver.Button(QStringLiteral("Check121"))->isChecked());
        QVERIFY(driver.Text3()->isHidden());
        QCOMPARE(driver.Text3Lines(), QStringLiteral(" "));
        QVERIFY(driver.window.List1().empty());
        QCOMPARE(driver.Label2(), label);

        // A create afterwards replaces the blank entirely.
        driver.Create();
        QCOMPARE(driver.PanelText(), LinesOf(LedPattern{}));
    }

    void cancelledSaveChangesNothing()
    {
        WindowDriver driver;
        // No path is queued, so the test dialog comes back without one, which counts as cancelled:
        // the dialog was shown once, yet List1 and Text3Lines stay empty, so nothing was created,
        // and no file appears.
        driver.ClickLed(7);
        driver.Save();
        QCOMPARE(driver.dialog.saveDialogs, 1);
        QCOMPARE(driver.Label2(), StartFolderText());
        QVERIFY(driver.window.List1().empty());
        QCOMPARE(driver.Text3Lines(), QString());
        QVERIFY(QDir(folder_.path()).isEmpty());
    }

    void saveNamesTheFileTheUserConfirmed_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("written");
        // The suffix ".LED" is added unless the chosen name already ends in ".led" in any mix of
        // letters; "muster.LEDs" and "muster.txt" do not, so both get it appended.
        QTest::newRow("no suffix") << "muster" << "muster.LED";
        QTest::newRow("suffix already there") << "muster.LED" << "muster.LED";
        QTest::newRow("suffix in small letters") << "muster.led" << "muster.led";
        QTest::newRow("suffix in mixed letters") << "muster.Led" << "muster.Led";
        QTest::newRow("another suffix") << "muster.txt" << "muster.txt.LED";
        QTest::newRow("LED inside the name") << "muster.LEDs" << "muster.LEDs.LED";
    }
    void saveNamesTheFileTheUserConfirmed()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, written);
        WindowDriver driver;
        driver.ClickLed(3);
        driver.Create();
        driver.dialog.savePaths.enqueue(PathIn(chosen));
        driver.Save();
        // Exactly one file in the folder, named as the row expects.
        QCOMPARE(QDir(folder_.path()).entryList(QDir::Files), QStringList{written});
        QCOMPARE(FileBytes(PathIn(written)), PatternFileBytes(driver.window.List1()));
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(PathIn(written)));
        // No file stood at the name, so the window asked nothing.
        QVERIFY(driver.dialog.replaceQuestions.isEmpty());
    }

    // The dialog asked about the name it returned; when the suffix is added,
    // the window asks about the file that then would be replaced.
    void replacingAFileTheDialogDidNotAskAbout_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("user agrees") << true;
        QTest::newRow("user declines") << false;
    }
    void replacingAFileTheDialogDidNotAskAbout()
    {
        QFETCH(bool, replace);
        const QString existing = PathIn(QStringLiteral("muster.LED"));
        const QByteArray old("old pattern\r\n");
        WriteBytes(existing, old);

        WindowDriver driver;
        // The answer the test dialog gives when the window asks whether to replace a file.
        driver.dialog.replace = replace;
        driver.ClickLed(5);
        driver.Create();
        driver.dialog.savePaths.enqueue(PathIn(QStringLiteral("muster")));
        driver.Save();

        // Asked exactly once, and about muster.LED, the name with the suffix, not the "muster" the
        // dialog returned.
        QCOMPARE(driver.dialog.replaceQuestions, QStringList{existing});
        // Declining keeps the old bytes and leaves Label2 at the start text, as if no save had
        // happened.
        QCOMPARE(FileBytes(existing), replace ? PatternFileBytes(driver.window.List1()) : old);
        QCOMPARE(driver.Label2(), replace ? QDir::toNativeSeparators(existing) : StartFolderText());
    }

    void noSecondQuestionWhenTheDialogAsked()
    {
        const QString existing = PathIn(QStringLiteral("muster.LED"));
        WriteBytes(existing, "old\r\n");
        WindowDriver driver;
        driver.Create();
        // The returned path already ends in .LED, so the dialog's own question stood and the
        // window writes without asking again.
        driver.dialog.savePaths.enqueue(existing);
        driver.Save();
        QVERIFY(driver.dialog.replaceQuestions.isEmpty());
        QCOMPARE(FileBytes(existing), PatternFileBytes(driver.window.List1()));
    }

    // Whatever came before, the file written holds the LEDs on screen, and
    // the byte list and the panel describe them afterwards.
    void saveWritesThePatternOnScreen_data()
    {
        QTest::addColumn<WindowStep>("before");
        // Created with LED 1 on, then LED 2 switched on and LED 1 off: List1 describes the old
        // pattern, and the save must write LED 2 alone, from the toggles.
        QTest::newRow("LEDs switched after the create") << WindowStep([](WindowDriver& driver) {
            driver.Create();
            driver.ClickLed(2);
            driver.ClickLed(1);
        });
        QTest::newRow("no create before") << WindowStep([](WindowDriver&) {});
        QTest::newRow("after a cancelled load") << WindowStep([](WindowDriver& driver) {
            driver.Create();
            // With no path queued the load is cancelled, which empties List1 while the toggles
            // stay.
            driver.Load();
            QVERIFY(driver.window.List1().empty());
        });
    }
    void saveWritesThePatternOnScreen()
    {
        QFETCH(WindowStep, before);
        WindowDriver driver;
        driver.ClickLed(1);
        before(driver);
        // Taken after the step, so the expected bytes come from the toggles as they stand when
        // Save is clicked.
        const LedPattern onScreen = driver.Pattern();
        const QString path = PathIn(QStringLiteral("screen.LED"));
        driver.dialog.savePaths.enqueue(path);
        driver.Save();

        // Save is expected to leave List1 equal to the encoded toggles and the panel matching
        // them, whichever step ran before.
        const ByteList expected = EncodePattern(onScreen).byteList;
        QCOMPARE(FileBytes(path), PatternFileBytes(expected));
        QCOMPARE(driver.window.List1(), expected);
        QCOMPARE(driver.PanelText(), LinesOf(onScreen));
        QCOMPARE(driver.Pattern(), onScreen);
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));
    }

    // With nothing switched on, an empty byte list already describes the
    // toggles and is written as it stands: 25 empty lines.
    void saveAtStartWritesEmptyLines()
    {
        WindowDriver driver;
        const QString path = PathIn(QStringLiteral("leer.LED"));
        driver.dialog.savePaths.enqueue(path);
        driver.Save();
        // 25 empty lines: with no entries, every one of the file's 25 lines is the padding CRLF.
        QCOMPARE(FileBytes(path), QByteArray("\r\n").repeated(25));
        QVERIFY(driver.window.List1().empty());
        // Text3Lines stays empty, so the save wrote the empty list without creating lines.
        QCOMPARE(driver.Text3Lines(), QString());
    }

    // A loaded file is written back as it was read, odd lines and all; its
    // 26th and later lines are not written.
    void savingALoadedFileAgainKeepsItsLines()
    {
        QByteArray original;
        // Thirty lines, the third " 300 Punkte", which is more than a plain number.
        for (int line = 0; line < 30; ++line)
            original += line == 2 ? QByteArray(" 300 Punkte\r\n") : QByteArray(" 1\r\n");
        const QString path = PathIn(QStringLiteral("alt.LED"));
        WriteBytes(path, original);

        WindowDriver driver;
        driver.dialog.openPaths.enqueue(path);
        driver.Load();
        // The load keeps all 30 lines as entries, the odd one included.
        QCOMPARE(driver.window.List1().size(), std::size_t{30});
        const QString again = PathIn(QStringLiteral("wieder.LED"));
        driver.dialog.savePaths.enqueue(again);
        driver.Save();

        QByteArray firstLines;
        for (int line = 0; line < 25; ++line)
            firstLines += line == 2 ? QByteArray(" 300 Punkte\r\n") : QByteArray(" 1\r\n");
        // Only the first 25 lines are written, unchanged, and List1 still has 30 entries
        // afterwards, so the save did not build the list anew.
        QCOMPARE(FileBytes(again), firstLines);
        QCOMPARE(driver.window.List1().size(), std::size_t{30});
    }

    void saveThenLoadGivesTheSamePattern()
    {
        const QString path = PathIn(QStringLiteral("rund.LED"));
        const LedPattern pattern = PatternWith({1, 9, 10, 15, 64, 111, 119, 120});
        QByteArray written;
        {
            WindowDriver driver;
            for (int led = 1; led <= LedCount; ++led)
                if (pattern[led - 1])
                    driver.ClickLed(led);
            driver.Create();
            driver.dialog.savePaths.enqueue(path);
            driver.Save();
            written = FileBytes(path);
        }
        WindowDriver driver;
        // LED 2 is on before the load but not in the file, so the load must switch it off.
        driver.ClickLed(2);
        driver.dialog.openPaths.enqueue(path);
        driver.Load();
        QCOMPARE(driver.Pattern(), pattern);
        QCOMPARE(driver.ShapeColour(2), Dark);
        QCOMPARE(driver.ShapeColour(64), Lit);
        // 25 entries, one for each of the file's lines, the empty last line included.
        QCOMPARE(driver.window.List1().size(), std::size_t{25});
        QCOMPARE(driver.PanelText(), LinesOf(pattern));
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));

        const QString again = PathIn(QStringLiteral("nochmal.LED"));
        driver.dialog.savePaths.enqueue(again);
        driver.Save();
        // Saving the loaded pattern again reproduces the first file byte for byte.
        QCOMPARE(FileBytes(again), written);
    }

    void loadOfAShortFile()
    {
        const QString path = PathIn(QStringLiteral("kurz.LED"));
        // Ten lines alternating " 255" and " 3", far fewer than 25.
        WriteBytes(path, QByteArray(" 255\r\n 3\r\n").repeated(5));
        WindowDriver driver;
        driver.ClickLed(60);
        driver.dialog.openPaths.enqueue(path);
        driver.Load();

        LedPattern expected{};
        // LEDs 1 to 50 are expected on; LED 60, clicked before the load, must be off.
        for (int led = 1; led <= 50; ++led)
            expected[led - 1] = true;
        QCOMPARE(driver.Pattern(), expected);
        QCOMPARE(driver.ShapeColour(50), Lit);
        QCOMPARE(driver.ShapeColour(60), Dark);
        QCOMPARE(driver.window.List1().size(), std::size_t{10});
        // The panel's lines still run to Leds(12), those from Leds(6) on all 0, though the file
        // had only ten lines.
        QVERIFY(driver.PanelText().ends_with("Leds(6) = 0\r\nLeds(7) = 0\r\nLeds(8) = 0\r\nLeds(9) = 0\r\n"
                                             "Leds(10) = 0\r\nLeds(11) = 0\r\nLeds(12) = 0"));
    }

    // The lines come from the toggles: bits that decoding ignores are not in
    // them, while the byte list keeps the file's text.
    void loadShowsTheLinesOfTheToggles()
    {
        const QString path = PathIn(QStringLiteral("bits.LED"));
        WriteBytes(path, " 300\r\n 7\r\n");
        WindowDriver driver;
        // The panel is shown before the load and must stay shown.
        driver.ShowOrHide();
        driver.dialog.openPaths.enqueue(path);
        driver.Load();
        QCOMPARE(driver.Pattern(), PatternWith({3, 4, 6, 9, 10}));
        // List1 keeps the file's text as read, while the panel's lines are built from the toggles
        // the load set.
        QCOMPARE(driver.window.List1(), EntriesOf({" 300", " 7"}));
        QVERIFY(driver.PanelText().starts_with("Leds(1) = 812\r\n"));
        QVERIFY(driver.Text3()->isVisible());
    }

    void cancelledLoadEmptiesOnlyTheByteList()
    {
        WindowDriver driver;
        driver.ClickLed(8);
        driver.Create();
        const QString lines = driver.Text3Lines();
        // No path is queued, so the load is cancelled.
        driver.Load();
        QCOMPARE(driver.dialog.openDialogs, 1);
        QVERIFY(driver.window.List1().empty());
        // Only the byte list is emptied; toggles, indicator, lines and Label2 keep what they had.
        QCOMPARE(driver.Pattern(), PatternWith({8}));
        QCOMPARE(driver.ShapeColour(8), Lit);
        QCOMPARE(driver.Text3Lines(), lines);
        QCOMPARE(driver.Label2(), StartFolderText());
    }

    void failedLoadLeavesTheNamedState_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<MadeAt>("make");
        // Three failures: nothing at the path, a folder at the path, and a file of FileMaxBytes /
        // 4 + 1 four-byte lines, which is more than FileMaxBytes for any positive limit, e.g. 9
        // lines of 4 bytes for a limit of 32.
        QTest::newRow("missing file") << "fehlt.LED" << MadeAt([](const QString&) {});
        QTest::newRow("a folder") << "ordner.LED" << MadeAt([](const QString& path) { QVERIFY(QDir().mkdir(path)); });
        QTest::newRow("too large") << "riesig.LED" << MadeAt([](const QString& path) {
            WriteBytes(path, QByteArray(" 1\r\n").repeated(FileMaxBytes / 4 + 1));
        });
    }
    void failedLoadLeavesTheNamedState()
    {
        QFETCH(QString, name);
        QFETCH(MadeAt, make);
        const QString path = PathIn(name);
        make(path);

        WindowDriver driver;
        driver.ClickLed(7);
        driver.Create();
        driver.ShowOrHide();
        const QString lines = driver.Text3Lines();
        driver.dialog.openPaths.enqueue(path);
        driver.Load();

        // Exactly one message, and it names the file; the message itself is printed if the check
        // fails.
        QCOMPARE(driver.report.messages.size(), 1);
        QVERIFY2(driver.report.messages.first().contains(name), qPrintable(driver.report.messages.first()));
        // After a failure List1 is empty, as after a cancelled load.
        QVERIFY(driver.window.List1().empty());
        // No file was loaded, so the path shown is still the one before.
        QCOMPARE(driver.Label2(), StartFolderText());
        QCOMPARE(driver.Pattern(), PatternWith({7}));
        QCOMPARE(driver.Text3Lines(), lines);
        QVERIFY(driver.Text3()->isVisible());

        // The window goes on working.
        driver.ClickLed(9);
        QCOMPARE(driver.ShapeColour(9), Lit);
        driver.Create();
        // A create after the failure encodes both LED 7 and LED 9.
        QCOMPARE(driver.window.List1(), EncodePattern(PatternWith({7, 9})).byteList);
    }

    void failedSaveChangesNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("folderInTheWay");
        // A folder in the path that does not exist, and an existing folder bearing the file's
        // name.
        QTest::newRow("missing folder") << "fehlt/muster" << false;
        QTest::newRow("a folder of that name") << "ordner.LED" << true;
    }
    void failedSaveChangesNothing()
    {
        QFETCH(QString, name);
        QFETCH(bool, folderInTheWay);
        if (folderInTheWay)
            QVERIFY(QDir(folder_.path()).mkdir(name));

        WindowDriver driver;
        driver.ClickLed(11);
        driver.Create();
        driver.ClickLed(12);  // the save would create the lines anew
        // Captured after LED 12 is switched on, so the checks below show that a failed save keeps
        // the list and lines from before, not the ones it would build with LED 12.
        const ByteList list = driver.window.List1();
        const QString lines = driver.Text3Lines();
        driver.dialog.savePaths.enqueue(PathIn(name));
        driver.Save();

        QCOMPARE(driver.report.messages.size(), 1);
        // Either name is accepted, matching the two rows.
        QVERIFY2(driver.report.messages.first().contains(QStringLiteral("muster")) ||
                     driver.report.messages.first().contains(QStringLiteral("ordner")),
                 qPrintable(driver.report.messages.first()));
        QCOMPARE(driver.Label2(), StartFolderText());
        QCOMPARE(driver.window.List1(), list);
        QCOMPARE(driver.Text3Lines(), lines);
        // The toggles keep LEDs 11 and 12 on after the failed save.
        QCOMPARE(driver.Pattern(), PatternWith({11, 12}));
        // The folder in the way is still a folder; in the other row nothing was created at the
        // path.
        QVERIFY(QFileInfo(PathIn(name)).isDir() == folderInTheWay);
    }

    void shortcutsRunSaveAndLoad()
    {
        WindowDriver driver;
        // The window must be active for Ctrl+S and Ctrl+O to reach it.
        Activate(driver.window);
        driver.ClickLed(20);
        const QString path = PathIn(QStringLiteral("taste.LED"));
        driver.dialog.savePaths.enqueue(path);
        QTest::keyClick(&driver.window, Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 1);
        // Ctrl+S opened the save dialog once and wrote the encoded toggles.
        QCOMPARE(FileBytes(path), PatternFileBytes(EncodePattern(PatternWith({20})).byteList));

        // Cleared first, so LED 20 being on afterwards can only come from Ctrl+O's load.
        driver.Clear();
        driver.dialog.openPaths.enqueue(path);
        QTest::keyClick(&driver.window, Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(driver.dialog.openDialogs, 1);
        QCOMPARE(driver.Pattern(), PatternWith({20}));
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));
    }

    // Whatever the program the file comes from proposes, the file is only
    // copied from, and it is loaded once the drop has returned.
    void droppedPatternFileIsLoaded_data()
    {
        QTest::addColumn<Qt::DropActions>("offered");
        QTest::addColumn<Qt::DropAction>("proposed");
        QTest::newRow("copy") << Qt::DropActions(Qt::CopyAction) << Qt::CopyAction;
        QTest::newRow("move proposed, copy possible") << (Qt::CopyAction | Qt::MoveAction) << Qt::MoveAction;
    }
    void droppedPatternFileIsLoaded()
    {
        QFETCH(Qt::DropActions, offered);
        QFETCH(Qt::DropAction, proposed);
        // The suffix is in small letters, and the drop still counts as a pattern file.
        const QString path = PathIn(QStringLiteral("gezogen.led"));
        WriteBytes(path, PatternFileBytes(EncodePattern(PatternWith({33, 99})).byteList));
        WindowDriver driver;
        driver.ClickLed(1);

        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = driver.window.rect().center();
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        enter.setDropAction(proposed);
        // The enter event is accepted, and its action is set to copy even when move was proposed.
        QApplication::sendEvent(&driver.window, &enter);
        QVERIFY(enter.isAccepted());
        QCOMPARE(enter.dropAction(), Qt::CopyAction);
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        drop.setDropAction(proposed);
        QApplication::sendEvent(&driver.window, &drop);
        QVERIFY(drop.isAccepted());
        QCOMPARE(drop.dropAction(), Qt::CopyAction);
        // Just after the drop returns, the pattern is still LED 1 alone: the load has not run yet.
        QCOMPARE(driver.Pattern(), PatternWith({1}));

        // QTRY_COMPARE turns the event loop until the deferred load has happened.
        QTRY_COMPARE(driver.Pattern(), PatternWith({33, 99}));
        // A dropped file is loaded without the open dialog.
        QCOMPARE(driver.dialog.openDialogs, 0);
        QCOMPARE(driver.ShapeColour(1), Dark);
        QCOMPARE(driver.ShapeColour(99), Lit);
        QCOMPARE(driver.window.List1().size(), std::size_t{25});
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));
        QCOMPARE(driver.PanelText(), LinesOf(PatternWith({33, 99})));
        // The file still exists, so it was copied from and not moved.
        QVERIFY(QFileInfo::exists(path));
    }

    // The failure is reported after the drop has returned, so the program
    // the file came from is not held up by the message.
    void failedDropIsReportedAfterTheDrop()
    {
        const QString path = PathIn(QStringLiteral("fehlt.LED"));
        WindowDriver driver;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at = driver.window.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&driver.window, &enter);
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&driver.window, &drop);
        QVERIFY(drop.isAccepted());
        // Nothing is reported while the drop returns; QTRY_COMPARE then waits for the deferred
        // message.
        QVERIFY(driver.report.messages.isEmpty());
        QTRY_COMPARE(driver.report.messages.size(), 1);
        QVERIFY2(driver.report.messages.first().contains(QStringLiteral("fehlt.LED")),
                 qPrintable(driver.report.messages.first()));
        QCOMPARE(driver.Label2(), StartFolderText());
    }

    // Text2 names the folder where the dialogs start, when it exists.
    void dialogsStartInTheFolderOfText2_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("exists");
        // Text2 left as it was, an existing folder typed, and a missing one typed, which leaves
        // the dialogs in the start folder.
        QTest::newRow("as at start") << QString() << true;
        QTest::newRow("an existing folder") << QStringLiteral("eigener") << true;
        QTest::newRow("a folder that does not exist") << QStringLiteral("fehlt") << false;
    }
    void dialogsStartInTheFolderOfText2()
    {
        QFETCH(QString, typed);
        QFETCH(bool, exists);
        WindowDriver driver;
        auto* text2 = driver.Named<QLineEdit>(QStringLiteral("Text2"));
        // The expected folder is kept in '/' form, and the dialog's folder is converted before
        // comparing, so native separators do not matter.
        QString expected = QDir::fromNativeSeparators(StartFolderText());
        if (!typed.isEmpty()) {
            const QString folder = PathIn(typed);
            if (exists) {
                QVERIFY(QDir().mkpath(folder));
                expected = folder;
            }
            text2->selectAll();
            QTest::keyClicks(text2, QDir::toNativeSeparators(folder));
        }
        // No paths are queued, so both dialogs are cancelled; only the folder each started in is
        // checked.
        driver.Save();
        QCOMPARE(QDir::fromNativeSeparators(driver.dialog.lastFolder), expected);
        driver.Load();
        QCOMPARE(QDir::fromNativeSeparators(driver.dialog.lastFolder), expected);
    }

    // Saving again is Return: the save dialog proposes the file last saved
    // or loaded.
    void saveProposesTheLastFile()
    {
        const QString loaded = PathIn(QStringLiteral("geladen.LED"));
        WriteBytes(loaded, PatternFileBytes(EncodePattern(PatternWith({5})).byteList));
        WindowDriver driver;
        driver.Save();
        // Before any save or load the save dialog proposes no file.
        QCOMPARE(driver.dialog.lastProposedFile, QString());

        driver.dialog.openPaths.enqueue(loaded);
        driver.Load();
        driver.Save();
        QCOMPARE(driver.dialog.lastProposedFile, loaded);

        const QString saved = PathIn(QStringLiteral("neu.LED"));
        driver.dialog.savePaths.enqueue(saved);
        driver.Save();
        // The second save has no queued path and is cancelled, but it records what it proposed.
        driver.Save();
        QCOMPARE(driver.dialog.lastProposedFile, saved);

        // A failed load proposes what was there before.
        driver.dialog.openPaths.enqueue(PathIn(QStringLiteral("fehlt.LED")));
        // The queued file does not exist, so this load fails.
        driver.Load();
        driver.Save();
        QCOMPARE(driver.dialog.lastProposedFile, saved);
    }

    // A folder typed into Text2 since the last save or load wins over the
    // folder of the file the save dialog proposes; its name stays.
    void typedFolderWinsOverTheLastFile()
    {
        const QString saved = PathIn(QStringLiteral("muster.LED"));
        const QString other = PathIn(QStringLiteral("anderer"));
        QVERIFY(QDir().mkpath(other));
        WindowDriver driver;
        driver.dialog.savePaths.enqueue(saved);
        driver.Save();
        auto* text2 = driver.Named<QLineEdit>(QStringLiteral("Text2"));
        text2->selectAll();
        QTest::keyClicks(text2, QDir::toNativeSeparators(other));
        driver.Save();
        QCOMPARE(QDir::fromNativeSeparators(driver.dialog.lastFolder), other);
        // The proposal keeps the name muster.LED but moves into the folder typed in Text2.
        QCOMPARE(QDir::fromNativeSeparators(driver.dialog.lastProposedFile), other + QStringLiteral("/muster.LED"));

        // Saved there, the file is proposed as it is again.
        const QString there = other + QStringLiteral("/muster.LED");
        driver.dialog.savePaths.enqueue(there);
        driver.Save();
        driver.Save();
        // Once saved in that folder, the proposal is the saved file itself.
        QCOMPARE(driver.dialog.lastProposedFile, there);
    }

    // A path wider than Label2 is shown shortened in the middle, so the
    // file's name stays in sight; the label's text and tooltip are the
    // whole path.
    void longPathIsShortenedInTheMiddle()
    {
        const QString deep = PathIn(QStringLiteral("ein/recht/tief/verschachtelter/ordner/mit/mustern/der/platine"));
        QVERIFY(QDir().mkpath(deep));
        const QString path = QDir(deep).filePath(QStringLiteral("herz.LED"));
        WriteBytes(path, PatternFileBytes(EncodePattern(PatternWith({2})).byteList));
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(path);
        driver.Load();

        auto* label2 = driver.Named<QLabel>(QStringLiteral("Label2"));
        const QString native = QDir::toNativeSeparators(path);
        QCOMPARE(label2->text(), native);
        QCOMPARE(ToolTipAsShown(label2), native);
        const QFontMetrics metrics(label2->font());
        // The whole path must be wider than the label's contents, or there would be nothing to
        // shorten.
        QVERIFY(metrics.horizontalAdvance(native) > label2->contentsRect().width());

        // What is painted is the shortened path, as a label of that text
        // paints it.
        const QString shortened = metrics.elidedText(native, Qt::ElideMiddle, label2->contentsRect().width());
        // U+2026 is the ellipsis character; the file's name at the end stays whole.
        QVERIFY(shortened.contains(QChar(0x2026)));
        QVERIFY(shortened.endsWith(QStringLiteral("herz.LED")));
        // A label made with the same font, alignment and geometry paints the shortened text;
        // matching pixels show Label2 paints exactly that.
        QLabel reference(shortened, &driver.window);
        reference.setFont(label2->font());
        reference.setAlignment(label2->alignment());
        reference.setGeometry(label2->geometry());
        // The path label paints its own background, so its picture has no
        // alpha channel; the pixels are what count.
        QCOMPARE(label2->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 reference.grab().toImage().convertToFormat(QImage::Format_RGB32));
    }

    void otherDropsAreRefused_data()
    {
        QTest::addColumn<QStringList>("names");
        // A file of another kind, and two pattern files at once.
        QTest::newRow("neither a pattern nor a program") << QStringList{"notiz.odt"};
        QTest::newRow("two pattern files") << QStringList{"a.LED", "b.LED"};
    }
    void otherDropsAreRefused()
    {
        QFETCH(QStringList, names);
        QList<QUrl> urls;
        for (const QString& name : names) {
            WriteBytes(PathIn(name), " 255\r\n");
            urls.append(QUrl::fromLocalFile(PathIn(name)));
        }
        WindowDriver driver;
        QMimeData data;
        data.setUrls(urls);
        const QPoint at = driver.window.rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&driver.window, &enter);
        // The enter event is refused; the drop is sent anyway and must load nothing.
        QVERIFY(!enter.isAccepted());
        QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&driver.window, &drop);
        // Nothing was loaded: no LED on and Label2 at the start text.
        QCOMPARE(driver.Pattern(), LedPattern{});
        QCOMPARE(driver.Label2(), StartFolderText());
    }
};

QTEST_MAIN(WindowCommands)
#include "test_window_commands.moc"
