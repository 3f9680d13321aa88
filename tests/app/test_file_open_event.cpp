// A file the desktop hands to the running program as a QFileOpenEvent (the
// Finder does so on macOS), loaded in the window as the load command loads it.
#include "WindowDriver.h"

#include "Encoding.h"
#include "FileOpenFilter.h"
#include "PatternFile.h"
#include "PatternFileIn.h"
#include "ProgramLines.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Each case builds a WindowDriver and a FileOpenFilter on its window, then either posts a
// QFileOpenEvent to the application or calls eventFilter directly and checks the window.
class FileOpenEventTest : public QObject {
    Q_OBJECT

private slots:
    void loadsTheFile()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const LedPattern pattern = PatternWith({1, 10, 15, 120});
        const QString path = PatternFileIn(folder, QStringLiteral("muster.LED"), pattern);

        WindowDriver driver;
        FileOpenFilter filter(driver.window);
        // The filter is installed on the application, so events posted to the application instance
        // reach it.
        QCoreApplication::instance()->installEventFilter(&filter);
        QCoreApplication::postEvent(QCoreApplication::instance(), new QFileOpenEvent(path));
        // The posted event is delivered here, within the test, before the window is checked.
        QCoreApplication::processEvents();
        QCOMPARE(driver.Pattern(), pattern);
        // The label shows the path with the platform's own separators.
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));
        QCOMPARE(driver.PanelText(), BuildProgramLines(pattern));
        QVERIFY(driver.report.messages.isEmpty());
        // Loading through the event must not open a file dialog.
        QCOMPARE(driver.dialog.openDialogs, 0);
    }

    void reportsAFileThatCannotBeRead()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("fehlt.LED"));

        WindowDriver driver;
        // LED 15 is lit first, so the check at the end shows that a failed load leaves the pattern
        // as it was.
        driver.ClickLed(15);
        FileOpenFilter filter(driver.window);
        QCoreApplication::instance()->installEventFilter(&filter);
        QCoreApplication::postEvent(QCoreApplication::instance(), new QFileOpenEvent(path));
        QCoreApplication::processEvents();
        // The message expected in the report is the one ReadPatternFile gives for the same path.
        QCOMPARE(driver.report.messages, QStringList{ReadPatternFile(path).message});
        QCOMPARE(driver.Pattern(), PatternWith({15}));
    }

    // A web address names no file here; nothing is loaded and Qt keeps the event.
    void passesOverAWebAddress()
    {
        WindowDriver driver;
        const QString startPath = driver.Label2();
        FileOpenFilter filter(driver.window);
        QFileOpenEvent event(QUrl(QStringLiteral("https://zelvan.example/muster.LED")));
        // A return of false means the filter did not take the event.
        QVERIFY(!filter.eventFilter(QCoreApplication::instance(), &event));
        QCOMPARE(driver.Label2(), startPath);
        QVERIFY(driver.report.messages.isEmpty());
    }

    // Events meant for the window pass on untouched.
    void leavesOtherObjectsAlone()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = PatternFileIn(folder, QStringLiteral("muster.LED"), PatternWith({7}));
        WindowDriver driver;
        FileOpenFilter filter(driver.window);
        QFileOpenEvent event(path);
        // The event is aimed at the window, not the application, so the filter returns false and
        // the pattern stays empty.
        QVERIFY(!filter.eventFilter(&driver.window, &event));
        QCOMPARE(driver.Pattern(), LedPattern{});
    }
};

QTEST_MAIN(FileOpenEventTest)
#include "test_file_open_event.moc"
