// Short notes that go by themselves, in the status line: a copy says so,
// and a file that is plainly no pattern file says so while it still loads
// as ever. A note takes no focus and covers nothing of Form1.

#include "form/StatusLine.h"
#include "LedLists.h"
#include "WindowDriver.h"

#include <QAction>
#include <QClipboard>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Looks the status line up by its object name through the driver, so every check below reads the
// same widget the window shows.
StatusLine* Line(const WindowDriver& driver)
{
    return driver.Named<StatusLine>(QStringLiteral("StatusLine"));
}

// The note is the status line's current message; the tests treat an empty string as no note.
QString Note(const WindowDriver& driver)
{
    return Line(driver)->currentMessage();
}

} // namespace

class PassingNotesTest : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs a copy step with the exact note it must leave; the rows cover the singular "1
    // Bild" and the plural "12 Bildern".
    void aCopySaysSo_data()
    {
        QTest::addColumn<WindowStep>("copy");
        QTest::addColumn<QString>("note");
        QTest::newRow("Ctrl+C") << WindowStep([](WindowDriver& driver) {
            QTest::keyClick(&driver.window, Qt::Key_C, Qt::ControlModifier);
        }) << "Programmzeilen kopiert";
        QTest::newRow("Ctrl+Shift+C, one frame") << WindowStep([](WindowDriver& driver) {
            QTest::keyClick(&driver.window, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        }) << "Programmzeilen von 1 Bild kopiert";
        QTest::newRow("Ctrl+Shift+C, twelve frames") << WindowStep([](WindowDriver& driver) {
            // Ctrl+B opens the sequence window, which this row then works on through its own
            // buttons rather than window shortcuts.
            QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
            auto* sequence = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
            auto* newFrame = sequence->findChild<QAbstractButton*>(QStringLiteral("NewFrame"));
            // Frames 2 to 12 take eleven clicks on top of the first frame, so the sequence holds
            // 12 and the note must count 12.
            for (int frame = 2; frame <= 12; ++frame)
                QTest::mouseClick(newFrame, Qt::LeftButton);
            QTest::mouseClick(sequence->findChild<QAbstractButton*>(QStringLiteral("CopySequenceLines")), Qt::LeftButton);
        }) << "Programmzeilen von 12 Bildern kopiert";
    }
    void aCopySaysSo()
    {
        QFETCH(WindowStep, copy);
        QFETCH(QString, note);
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        // The focused widget is taken before the copy, so it can be compared with the focus
        // afterwards.
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(Note(driver).isEmpty());
        copy(driver);
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Leds(1) = 0")));
        QCOMPARE(Note(driver), note);
        // Screen readers hear it with the line.
        QCOMPARE(Line(driver)->accessibleDescription(), note);
        // It keeps nothing from the keyboard, covers nothing of Form1, and
        // goes by itself.
        if (QApplication::focusWidget() != nullptr && QApplication::focusWidget()->window() == &driver.window)
            QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(Line(driver)->focusPolicy(), Qt::NoFocus);
        // Both rectangles are mapped into the main window's coordinates; only then can Form1 and
        // the status line be compared for overlap.
        QVERIFY(!QRect(driver.window.mapTo(&driver.main, QPoint(0, 0)), driver.window.size())
                     .intersects(QRect(Line(driver)->mapTo(&driver.main, QPoint(0, 0)), Line(driver)->size())));
        // Polls for up to 5000 ms, so the note must clear itself within five seconds, with no key
        // or click.
        QTRY_VERIFY_WITH_TIMEOUT(Note(driver).isEmpty(), 5000);
    }

    // The load stays lenient; only the note is new. A file the program
    // wrote gets none.
    void aFileThatIsNoPatternFileSaysSo_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("note");
        // The lit list is what LedsOn reports after the lenient load, so a short or garbled file
        // still sets the LEDs it can read.
        QTest::addColumn<QList<int>>("lit");
        QTest::newRow("hallo welt") << QByteArray("hallo welt")
                                    << "muster.LED: 1 von 1 Zeile ist keine Zahl; die Datei hat 1 Zeile statt 25"
                                    << QList<int>{};
        QTest::newRow("empty") << QByteArray() << "muster.LED: Die Datei ist leer" << QList<int>{};
        QTest::newRow("three lines") << QByteArray(" 1\r\n 2\r\n 3\r\n")
                                     << "muster.LED: Die Datei hat 3 Zeilen statt 25" << QList<int>{1, 10, 11, 12};
        // The explicit length of 16 keeps the embedded zero bytes, which a plain C-string
        // constructor would cut off at the first one.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                                << "muster.LED: Die Datei enthält Nullbytes; 4 von 4 Zeilen sind keine Zahlen; "
                                   "die Datei hat 4 Zeilen statt 25"
                                << QList<int>{};
    }
    void aFileThatIsNoPatternFileSaysSo()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, note);
        QFETCH(QList<int>, lit);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("muster.LED"));
        WriteBytes(path, bytes);
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(path);
        // A loose file still loads: the report stays empty while only the passing note tells the
        // user.
        driver.Load();
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(path));
        QCOMPARE(LedsOn(driver.Pattern()), lit);
        QVERIFY(driver.report.messages.isEmpty());
        QCOMPARE(Note(driver), note);

        // Saved by the program and loaded again: no note.
        Line(driver)->clearMessage();
        // Lights LED 7 so there is a change to save; the save path has no extension, and the saved
        // file is expected with ".LED" appended.
        driver.ClickLed(7);
        const QString saved = folder.filePath(QStringLiteral("gespeichert"));
        driver.dialog.savePaths.enqueue(saved);
        driver.Save();
        driver.dialog.openPaths.enqueue(saved + QStringLiteral(".LED"));
        driver.Load();
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(saved + QStringLiteral(".LED")));
        QVERIFY(Note(driver).isEmpty());
    }
};

// QTEST_MAIN supplies main() and runs each private slot in turn; the moc include is needed because
// the Q_OBJECT class lives in this file.
QTEST_MAIN(PassingNotesTest)
#include "test_passing_notes.moc"
