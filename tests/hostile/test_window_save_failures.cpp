// The save command where no file can be written, even by root: a message
// that names the file, Label2 still showing the last file that worked, every
// old file as it was, and the pattern and its lines untouched.
#include "ClosedFolder.h"
#include "FailingSave.h"
#include "FolderSnapshot.h"
#include "PatternFile.h"
#include "WindowDriver.h"

#include <QTemporaryDir>

class WindowSaveFailureTest : public QObject {
    Q_OBJECT

private slots:
    void failedSaveKeepsEverything_data() { AddFailingSaveRows(); }

    void failedSaveKeepsEverything()
    {
        QFETCH(FailingSave, place);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        WindowDriver driver;
        // A save that works first, so that Label2 has a path to keep.
        driver.ClickLed(1);
        driver.Create();
        const QString earlier = folder.filePath(QStringLiteral("vorher"));
        driver.dialog.savePaths.enqueue(earlier);
        driver.Save();
        const QString shownBefore = driver.Label2();
        QCOMPARE(shownBefore, QDir::toNativeSeparators(earlier + QStringLiteral(".LED")));

        const QByteArray oldBytes = FileBytes(earlier + QStringLiteral(".LED"));
        std::unique_ptr<FullDevice> device;
        const FailingSavePlace target = PrepareFailingSave(place, folder.path(), oldBytes, device);
        if (device && !device->Unavailable().isEmpty())
            QSKIP(qPrintable(device->Unavailable()));
        const auto filesBefore = FolderSnapshot(target.folder);

        driver.ClickLed(15);
        driver.ClickLed(120);
        driver.Create();
        const LedPattern patternBefore = driver.Pattern();
        const std::string linesBefore = driver.PanelText();
        const ByteList listBefore = driver.window.List1();

        // The dialog gives the name; the window adds ".LED".
        QVERIFY(target.path.endsWith(QStringLiteral(".LED")));
        driver.dialog.savePaths.enqueue(target.path.chopped(4));
        driver.Save();

        QCOMPARE(driver.report.messages.size(), 1);
        QVERIFY2(driver.report.messages.first().contains(QDir::toNativeSeparators(target.path)),
                 qPrintable(driver.report.messages.first()));
        QCOMPARE(driver.Label2(), shownBefore);
        QCOMPARE(FolderSnapshot(target.folder), filesBefore);
        QVERIFY(driver.Pattern() == patternBefore);
        QCOMPARE(driver.PanelText(), linesBefore);
        QVERIFY(driver.window.List1() == listBefore);
    }

    // In a folder that takes no new file the save goes into the file itself,
    // and the window says so.
    void saveIntoTheFileItselfSaysSo()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString name = folder.filePath(QStringLiteral("muster"));
        WindowDriver driver;
        driver.ClickLed(1);
        driver.Create();
        driver.dialog.savePaths.enqueue(name);
        driver.Save();
        QVERIFY(driver.report.messages.isEmpty());

        ClosedFolder closed(folder.path());
        if (!closed.Unavailable().isEmpty())
            QSKIP(qPrintable(closed.Unavailable()));
        driver.ClickLed(120);
        driver.Create();
        driver.dialog.savePaths.enqueue(name + QStringLiteral(".LED"));
        driver.Save();

        QCOMPARE(driver.report.messages.size(), 1);
        const QString note = driver.report.messages.first();
        QVERIFY2(note.contains(QDir::toNativeSeparators(name + QStringLiteral(".LED"))) &&
                     note.contains(QStringLiteral("in die Datei selbst geschrieben")),
                 qPrintable(note));
        QCOMPARE(FileBytes(name + QStringLiteral(".LED")), PatternFileBytes(driver.window.List1()));
        QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("muster.LED")});
    }
};

QTEST_MAIN(WindowSaveFailureTest)
#include "test_window_save_failures.moc"
