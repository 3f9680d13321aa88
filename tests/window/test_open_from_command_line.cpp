// A pattern file named on the command line, opened in the window as the load
// command opens it after its dialog.
#include "WindowDriver.h"

#include "Encoding.h"
#include "OpenFromCommandLine.h"
#include "PatternFile.h"
#include "ProgramLines.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class OpenFromCommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void loadsTheFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("muster.LED"));
        const LedPattern pattern = PatternWith({1, 10, 15, 120});
        QVERIFY(WritePatternFile(path, EncodePattern(pattern).byteList).ok);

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
        OpenFromCommandLine(driver.window, path);
        QCOMPARE(driver.report.messages, QStringList{ReadPatternFile(path).message});
        QVERIFY(driver.window.isVisible());
        // As after a failed load: the path of a file never read not shown,
        // the list empty, the LEDs and lines untouched.
        QCOMPARE(driver.Label2(), StartFolderText());
        QVERIFY(driver.window.List1().empty());
        QCOMPARE(driver.Pattern(), PatternWith({15}));
        QCOMPARE(driver.PanelText(), BuildProgramLines(PatternWith({15})));

        // Still usable.
        driver.ClickLed(16);
        QVERIFY(driver.Toggle(16)->isChecked());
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
