// A pattern file named on the command line, opened in the window as the load
// command opens it after its dialog.
#include "WindowDriver.h"

#include "Encoding.h"
#include "OpenFromCommandLine.h"
#include "PatternFile.h"
#include "PatternFileIn.h"
#include "ProgramLines.h"

#include <QDir>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

class OpenFromCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void loadsTheFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const LedPattern pattern = PatternWith({1, 10, 15, 120});
        const QString path = PatternFileIn(folder, QStringLiteral("muster.LED"), pattern);

        WindowDriver driver;
        OpenFromCommandLine(driver.window, path);
        QCOMPARE(driver.Pattern(), pattern);
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));
        QCOMPARE(driver.PanelText(), BuildProgramLines(pattern));
        QCOMPARE(driver.window.List1().size(), std::size_t(25));
        QVERIFY(driver.report.messages.isEmpty());
        QCOMPARE(driver.dialog.openDialogs, 0);
    }

    void reportsAMissingFileAndStaysOpen()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("fehlt.LED"));

        WindowDriver driver;
        driver.ClickLed(15);
        driver.Create();
        const QString label2 = driver.Label2();
        OpenFromCommandLine(driver.window, path);
        QCOMPARE(driver.report.messages, QStringList{ReadPatternFile(path).message});
        QVERIFY(driver.window.isVisible());
        // As after a failed load: the list empty; the path, the LEDs and the lines untouched.
        QCOMPARE(driver.Label2(), label2);
        QVERIFY(driver.window.List1().empty());
        QCOMPARE(driver.Pattern(), PatternWith({15}));
        QCOMPARE(driver.PanelText(), BuildProgramLines(PatternWith({15})));

        // Still usable.
        driver.ClickLed(16);
        QVERIFY(driver.Toggle(16)->isChecked());
    }

    // A sequence file opens as a sequence: its frame 1 on the LEDs, the
    // sequence window shown on it.
    void opensASequenceFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("folge.LEDS"));
        WriteBytes(path, QByteArrayLiteral("Zelvan-Bildfolge 1\r\n200: 1 0 0 0 0 0 0 0 0 0 0 0\r\n"
                                           "300: 0 2 0 0 0 0 0 0 0 0 0 0\r\nZeile nach jedem Bild:\r\n"));

        WindowDriver driver;
        driver.ClickLed(15);
        // The changed LEDs are asked about first, as any sequence opened.
        driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
        OpenFromCommandLine(driver.window, path);
        QCOMPARE(driver.dialog.replacingQuestions, 1);
        QVERIFY(driver.report.messages.isEmpty());
        QCOMPARE(driver.Pattern(), PatternWith({1}));
        // Label2 shows the file opened, of either kind.
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));
        auto* sequence = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        QVERIFY(sequence != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(sequence));
        auto* strip = sequence->findChild<QListView*>(QStringLiteral("FrameStrip"));
        QCOMPARE(strip->model()->rowCount(), 2);
        QCOMPARE(strip->currentIndex().row(), 0);
    }

    void noFileLoadsNothing()
    {
        WindowDriver driver;
        const QString startPath = driver.Label2();
        OpenFromCommandLine(driver.window, QString());
        QCOMPARE(driver.Label2(), startPath);
        QCOMPARE(driver.Pattern(), LedPattern{});
        QVERIFY(driver.report.messages.isEmpty());
    }
};

QTEST_MAIN(OpenFromCommandLineTest)
#include "test_open_from_command_line.moc"
