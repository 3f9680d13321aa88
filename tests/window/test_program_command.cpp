// "In Programm schreiben…": the window's sequence goes into a board program
// the file dialog names, in place of its blocks, the rest of the program as
// it was; a program it cannot go into stays untouched and the report says
// why.

#include "BoardProgram.h"
#include "FileBytes.h"
#include "WindowDriver.h"
#include "form/StatusLine.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The entry chosen in the Datei menu with the mouse, as a person does.
void ChooseInFileMenu(WindowDriver& driver, const QString& entry)
{
    // The menu is opened by clicking its title in the menu bar and the entry by clicking its
    // centre, so the same path a person takes is the one that runs.
    auto* menu = driver.Named<QMenu>(QStringLiteral("FileMenu"));
    QMenuBar* bar = driver.main.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    // actionGeometry is only meaningful once the popup is shown.
    if (!QTest::qWaitForWindowExposed(menu))
        qFatal("the Datei menu did not open");
    // Entries are matched by object name, not by their visible text.
    for (QAction* action : menu->actions())
        if (action->objectName() == entry) {
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
            return;
        }
    qFatal("no entry %s in the Datei menu", qPrintable(entry));
}

// Reads the status line's current message, which is empty when nothing was reported there.
QString Note(const WindowDriver& driver)
{
    return driver.Named<StatusLine>(QStringLiteral("StatusLine"))->currentMessage();
}

// Two frames: LED 15 for the first, LEDs 1 and 120 for a new second one.
void MakeTwoFrames(WindowDriver& driver)
{
    driver.ClickLed(15);
    // Ctrl+B is expected to bring up the SequenceWindow looked up next. Its NewFrame button adds
    // the second frame, which LEDs 1 and 120 then go on.
    QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
    auto* sequence = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
    QTest::mouseClick(sequence->findChild<QAbstractButton*>(QStringLiteral("NewFrame")), Qt::LeftButton);
    driver.ClickLed(1);
    driver.ClickLed(120);
}

// Builds one indented "Leds(n) = word" line per word, with n counting from 1. For example,
// Lines({0, 16}) gives "    Leds(1) = 0\n    Leds(2) = 16\n".
QByteArray Lines(std::initializer_list<ColumnWord> words)
{
    QByteArray lines;
    int column = 0;
    for (ColumnWord word : words)
        lines += "    Leds(" + QByteArray::number(++column) + ") = " + QByteArray::number(word) + "\n";
    return lines;
}

const QByteArray header("# Lauflicht\nfrom machine import Pin\nwhile True:\n");
// Twelve zero columns make one block.
const QByteArray emptyBlock = Lines({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
// Two blocks, each followed by a 500 ms sleep, with a "zaehler += 1" line between them that must
// survive the write.
const QByteArray program =
    header + emptyBlock + "    time.sleep_ms(500)\n    zaehler += 1\n" + emptyBlock + "    time.sleep_ms(500)\n";

} // namespace

class ProgramCommandTest : public QObject {
    Q_OBJECT

private slots:
    void writesTheSequenceIntoTheProgram()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lauflicht.py"));
        WriteBytes(path, program);
        WindowDriver driver;
        Activate(driver.window);
        MakeTwoFrames(driver);
        driver.dialog.programPaths.enqueue(path);
        ChooseInFileMenu(driver, QStringLiteral("WriteIntoProgram"));

        QCOMPARE(driver.report.messages, QStringList());
        // Each block takes its frame's words, each sleep becomes 200 ms, and the header and
        // counter line stay byte for byte.
        QCOMPARE(FileBytes(path), header + Lines({0, 16, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) +
                                      "    time.sleep_ms(200)\n    zaehler += 1\n" +
                                      Lines({1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 512}) + "    time.sleep_ms(200)\n");
        QVERIFY(!Note(driver).isEmpty());
        QCOMPARE(Note(driver),
                 QStringLiteral("2 Bilder in das Programm „lauflicht.py“ geschrieben, jedes an die Stelle seines "
                                "Blocks."));
        // The next dialog starts in the program's folder.
        driver.dialog.programPaths.enqueue({});
        ChooseInFileMenu(driver, QStringLiteral("WriteIntoProgram"));
        QCOMPARE(QDir(driver.dialog.lastFolder), QDir(folder.path()));
    }

    void aProgramInTheWayStaysAsItWas()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("lauflicht.py"));
        // One block for two frames, with code among its span.
        const QByteArray inTheWay = header + "    Leds(1) = 0\n    zaehler += 1\n    Leds(2) = 0\n    "
                                             "time.sleep_ms(500)\n";
        WriteBytes(path, inTheWay);
        WindowDriver driver;
        Activate(driver.window);
        MakeTwoFrames(driver);
        driver.dialog.programPaths.enqueue(path);
        ChooseInFileMenu(driver, QStringLiteral("WriteIntoProgram"));

        // A refused program is left exactly as it was.
        QCOMPARE(FileBytes(path), inTheWay);
        QCOMPARE(driver.report.messages.size(), 1);
        const QString message = driver.report.messages.front();
        QVERIFY2(message.contains(QStringLiteral("bleibt, wie es war")), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Zeile 5 („    zaehler += 1“)")), qPrintable(message));
        QVERIFY(Note(driver).isEmpty());
        // Hidden files are listed too, so any leftover temporary or backup file beside the program
        // fails the test.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"lauflicht.py"});
    }

    void aCancelWritesNothing()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.ClickLed(15);
        // No path is queued for the dialog. One dialog is expected to open, and it must produce
        // neither a report nor a note.
        ChooseInFileMenu(driver, QStringLiteral("WriteIntoProgram"));
        QCOMPARE(driver.dialog.openDialogs, 1);
        QCOMPARE(driver.report.messages, QStringList());
        QVERIFY(Note(driver).isEmpty());
    }

    // In the Datei menu after the export, with its tip; a screen reader
    // reads its name.
    void standsInTheFileMenu()
    {
        WindowDriver driver;
        auto* menu = driver.Named<QMenu>(QStringLiteral("FileMenu"));
        const QList<QAction*> entries = menu->actions();
        // at stays -1 when the entry is missing. Requiring at > 0 also makes sure there is an
        // entry before it, which must be the export.
        qsizetype at = -1;
        for (qsizetype index = 0; index < entries.size(); ++index)
            if (entries[index]->objectName() == QStringLiteral("WriteIntoProgram"))
                at = index;
        QVERIFY(at > 0);
        QCOMPARE(entries[at - 1]->objectName(), QStringLiteral("Export"));
        QCOMPARE(entries[at]->text(), QStringLiteral("In Programm schreiben…"));
        QVERIFY(entries[at]->toolTip().startsWith(QStringLiteral("Die Bilder der Folge in ein Programm")));
        QVERIFY(entries[at]->isEnabled());
    }
};

QTEST_MAIN(ProgramCommandTest)
#include "test_program_command.moc"
