// Ctrl+S saves into the file that is open, the sequence's or the pattern's
// as closing would, with no dialog and no question; only work never saved
// asks for a name, and "Speichern unter…" always does. Label2 shows the
// file last saved or loaded, of either kind.

#include "WindowDriver.h"

#include "form/StatusLine.h"
#include "PatternFile.h"
#include "PatternFileIn.h"
#include "SequenceFile.h"

#include <QAction>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString Note(const WindowDriver& driver)
{
    return driver.Named<StatusLine>(QStringLiteral("StatusLine"))->currentMessage();
}

void Press(WindowDriver& driver, Qt::KeyboardModifiers modifiers)
{
    Activate(driver.window);
    QTest::keyClick(driver.Grid(), Qt::Key_S, modifiers);
}

LedPattern PatternIn(const QString& path)
{
    const ReadOutcome read = ReadPatternFile(path);
    if (!read.ok)
        qFatal("cannot read %s", qPrintable(path));
    return DecodeByteList(read.byteList);
}

Sequence SequenceIn(const QString& path)
{
    const SequenceReadOutcome read = ReadSequenceFile(path);
    if (!read.ok)
        qFatal("cannot read %s", qPrintable(path));
    return read.sequence;
}

void WriteSequence(const QString& path, const Sequence& sequence)
{
    WriteBytes(path, QByteArray::fromStdString(SequenceFileBytes(sequence)));
}

} // namespace

class OpenFileSavesTest : public QObject {
    Q_OBJECT

private slots:
    // A pattern loaded, changed and saved by Ctrl+S goes back into its
    // file: no dialog, no question about replacing it.
    void ctrlSSavesIntoTheOpenPattern()
    {
        QTemporaryDir folder;
        const QString path = PatternFileIn(folder, QStringLiteral("muster.LED"), PatternWith({3}));
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(path);
        driver.Load();
        driver.ClickLed(40);
        Press(driver, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 0);
        QVERIFY(driver.dialog.replaceQuestions.isEmpty());
        QVERIFY(driver.report.messages.isEmpty());
        QCOMPARE(PatternIn(path), PatternWith({3, 40}));
        QCOMPARE(Note(driver), QStringLiteral("Gespeichert in „%1“").arg(QDir::toNativeSeparators(path)));
        QVERIFY(!QFileInfo::exists(path + QStringLiteral(".LED")));

        // Saved once through the dialog, the next Ctrl+S goes there too.
        driver.dialog.savePaths.enqueue(folder.filePath(QStringLiteral("zweites")));
        Press(driver, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.dialog.saveDialogs, 1);
        const QString second = folder.filePath(QStringLiteral("zweites.LED"));
        QCOMPARE(Note(driver), QStringLiteral("Gespeichert in „%1“").arg(QDir::toNativeSeparators(second)));
        driver.ClickLed(41);
        Press(driver, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 1);
        QCOMPARE(PatternIn(second), PatternWith({3, 40, 41}));
        QCOMPARE(PatternIn(path), PatternWith({3, 40}));
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(second));
    }

    // A sequence opened goes back into its sequence file, also when it is
    // one frame; "Speichern unter…" asks where, also then.
    void ctrlSSavesIntoTheOpenSequence()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("folge.LEDS"));
        Sequence one;
        one.frames = {SequenceFrame{PatternWith({5}), 300}};
        WriteSequence(path, one);
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(path);
        driver.Named<QAction>(QStringLiteral("Open"))->trigger();
        driver.ClickLed(6);
        Press(driver, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 0);
        QVERIFY(driver.dialog.replaceQuestions.isEmpty());
        Sequence saved = one;
        saved.frames[0].pattern = PatternWith({5, 6});
        QCOMPARE(SequenceIn(path), saved);
        QCOMPARE(Note(driver), QStringLiteral("Gespeichert in „%1“").arg(QDir::toNativeSeparators(path)));

        const QString other = folder.filePath(QStringLiteral("andere"));
        driver.dialog.sequenceSavePaths.enqueue(other);
        Press(driver, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(driver.dialog.saveDialogs, 1);
        QCOMPARE(driver.dialog.lastProposedFile, path);
        QCOMPARE(SequenceIn(other + QStringLiteral(".LEDS")), saved);
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(other + QStringLiteral(".LEDS")));
    }

    // Work never saved asks for a name; a cancel writes nothing and says
    // nothing.
    void workNeverSavedAsks_data()
    {
        QTest::addColumn<bool>("sequence");
        QTest::newRow("pattern") << false;
        QTest::newRow("sequence") << true;
    }
    void workNeverSavedAsks()
    {
        QFETCH(bool, sequence);
        QTemporaryDir folder;
        WindowDriver driver;
        driver.ClickLed(9);
        if (sequence)
            driver.Named<QAction>(QStringLiteral("NewFrame"))->trigger();
        Press(driver, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 1);
        QVERIFY(Note(driver).isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());

        const QString name = folder.filePath(QStringLiteral("neu"));
        (sequence ? driver.dialog.sequenceSavePaths : driver.dialog.savePaths).enqueue(name);
        Press(driver, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 2);
        const QString written = name + (sequence ? QStringLiteral(".LEDS") : QStringLiteral(".LED"));
        QVERIFY(QFileInfo::exists(written));
        QCOMPARE(Note(driver), QStringLiteral("Gespeichert in „%1“").arg(QDir::toNativeSeparators(written)));
        // From now on it saves there.
        driver.ClickLed(10);
        Press(driver, Qt::ControlModifier);
        QCOMPARE(driver.dialog.saveDialogs, 2);
    }

    // Label2 shows the file last saved or loaded, a sequence file as a
    // pattern file.
    void label2ShowsTheLastFileOfEitherKind()
    {
        QTemporaryDir folder;
        const QString pattern = PatternFileIn(folder, QStringLiteral("muster.LED"), PatternWith({1}));
        const QString sequence = folder.filePath(QStringLiteral("folge.LEDS"));
        WriteSequence(sequence, Sequence{});
        WindowDriver driver;
        driver.dialog.openPaths.enqueue(pattern);
        driver.Load();
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(pattern));
        driver.dialog.openPaths.enqueue(sequence);
        driver.Named<QAction>(QStringLiteral("Open"))->trigger();
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(sequence));

        driver.dialog.savePaths.enqueue(folder.filePath(QStringLiteral("bild")));
        driver.Save();
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(folder.filePath(QStringLiteral("bild.LED"))));
        driver.dialog.sequenceSavePaths.enqueue(folder.filePath(QStringLiteral("zweite")));
        driver.Named<QAction>(QStringLiteral("SaveSequence"))->trigger();
        QCOMPARE(driver.Label2(), QDir::toNativeSeparators(folder.filePath(QStringLiteral("zweite.LEDS"))));

        // A file given as at start, of either kind.
        WindowDriver started;
        started.window.LoadFile(sequence);
        QCOMPARE(started.Label2(), QDir::toNativeSeparators(sequence));
    }
};

QTEST_MAIN(OpenFileSavesTest)
#include "test_open_file_saves.moc"
