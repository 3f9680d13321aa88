// Files remembered: every file dialog starts in the folder of the file last
// saved or loaded, unless a folder was typed into the folder field since;
// and "Zuletzt geöffnet" lists the last files opened or saved across runs,
// a file that has gone dropped from it with a message.

#include "WindowDriver.h"

#include "Encoding.h"
#include "PatternFile.h"

#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

QString PatternFileIn(const QTemporaryDir& folder, const QString& name, std::initializer_list<int> leds)
{
    const QString path = folder.filePath(name);
    if (!WritePatternFile(path, EncodePattern(PatternWith(leds)).byteList).ok)
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The entries of "Zuletzt geöffnet" as it shows them when it opens.
QStringList RecentEntries(WindowDriver& driver)
{
    auto* menu = driver.Named<QMenu>(QStringLiteral("RecentFiles"));
    menu->popup(driver.window.mapToGlobal(QPoint(10, 10)));
    if (!QTest::qWaitForWindowExposed(menu))
        qFatal("the menu of recent files did not open");
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries.append(action->text());
    menu->hide();
    return entries;
}

// Clicks entry `at` (from 0) of "Zuletzt geöffnet" with the mouse.
void ClickRecent(WindowDriver& driver, int at)
{
    auto* menu = driver.Named<QMenu>(QStringLiteral("RecentFiles"));
    menu->popup(driver.window.mapToGlobal(QPoint(10, 10)));
    if (!QTest::qWaitForWindowExposed(menu))
        qFatal("the menu of recent files did not open");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(at)).center());
}

} // namespace

class RememberedFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts without files kept by another.
    void init() { QSettings().clear(); }

    void dialogsStartWhereTheLastFileWas()
    {
        QTemporaryDir saved;
        QTemporaryDir loaded;
        const QString other = PatternFileIn(loaded, QStringLiteral("anderes.LED"), {5});
        WindowDriver driver;
        driver.ClickLed(1);
        driver.dialog.savePaths.enqueue(saved.filePath(QStringLiteral("muster")));
        driver.Save();
        // The open dialog starts where the save went, not in the home folder.
        driver.dialog.openPaths.enqueue(other);
        driver.Load();
        QCOMPARE(driver.dialog.lastFolder, QDir(saved.path()).absolutePath());
        QCOMPARE(driver.Pattern(), PatternWith({5}));
        // And then where the load came from.
        driver.Save();
        QCOMPARE(driver.dialog.lastFolder, QDir(loaded.path()).absolutePath());
    }

    void aTypedFolderWinsUntilTheNextFile()
    {
        QTemporaryDir saved;
        QTemporaryDir typed;
        WindowDriver driver;
        driver.dialog.savePaths.enqueue(saved.filePath(QStringLiteral("muster")));
        driver.Save();
        auto* field = driver.Named<QLineEdit>(QStringLiteral("Text2"));
        field->setFocus(Qt::TabFocusReason);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, typed.path());
        driver.Load();
        QCOMPARE(driver.dialog.lastFolder, typed.path());
        driver.dialog.savePaths.enqueue(saved.filePath(QStringLiteral("zweites")));
        driver.Save();
        QCOMPARE(QDir(driver.dialog.lastFolder).absolutePath(), QDir(typed.path()).absolutePath());
        // The save went to the folder chosen; the next dialog starts there.
        driver.Load();
        QCOMPARE(driver.dialog.lastFolder, QDir(saved.path()).absolutePath());
    }

    // Across runs: a second window lists what the first opened and saved,
    // newest first, each once, at most eight.
    void recentFilesAreKeptAcrossRuns()
    {
        QTemporaryDir folder;
        QStringList paths;
        for (int at = 1; at <= 9; ++at)
            paths.append(PatternFileIn(folder, QStringLiteral("muster%1.LED").arg(at), {at}));
        {
            WindowDriver first;
            for (const QString& path : paths) {
                first.dialog.openPaths.enqueue(path);
                first.Load();
            }
            first.dialog.openPaths.enqueue(paths.at(4));
            first.Load();
        }
        WindowDriver second;
        QCOMPARE(RecentEntries(second),
                 (QStringList{QStringLiteral("&1 muster5.LED"), QStringLiteral("&2 muster9.LED"),
                              QStringLiteral("&3 muster8.LED"), QStringLiteral("&4 muster7.LED"),
                              QStringLiteral("&5 muster6.LED"), QStringLiteral("&6 muster4.LED"),
                              QStringLiteral("&7 muster3.LED"), QStringLiteral("&8 muster2.LED")}));
        ClickRecent(second, 2);
        QCOMPARE(second.Pattern(), PatternWith({8}));
        QCOMPARE(second.Label2(), QDir::toNativeSeparators(paths.at(7)));
    }

    // A list that an earlier version kept, under the same key of the
    // settings file, is the menu's at the next start.
    void aListKeptByAnEarlierRunIsRead()
    {
        QTemporaryDir folder;
        const QString first = PatternFileIn(folder, QStringLiteral("alt1.LED"), {3});
        const QString second = PatternFileIn(folder, QStringLiteral("alt2.LED"), {4});
        QSettings().setValue(QStringLiteral("Dateien/ZuletztGeoeffnet"), QStringList{second, first});
        WindowDriver driver;
        QCOMPARE(RecentEntries(driver), (QStringList{QStringLiteral("&1 alt2.LED"), QStringLiteral("&2 alt1.LED")}));
        ClickRecent(driver, 1);
        QCOMPARE(driver.Pattern(), PatternWith({3}));
    }

    void aGoneFileIsDroppedWithAMessage()
    {
        QTemporaryDir folder;
        const QString kept = PatternFileIn(folder, QStringLiteral("bleibt.LED"), {1});
        const QString gone = PatternFileIn(folder, QStringLiteral("weg.LED"), {2});
        WindowDriver driver;
        for (const QString& path : {kept, gone}) {
            driver.dialog.openPaths.enqueue(path);
            driver.Load();
        }
        QVERIFY(QFile::remove(gone));
        driver.Clear();
        ClickRecent(driver, 0);
        QCOMPARE(driver.report.messages.size(), 1);
        QVERIFY(driver.report.messages.front().contains(QStringLiteral("weg.LED")));
        QCOMPARE(driver.Pattern(), LedPattern{});
        QCOMPARE(RecentEntries(driver), QStringList{QStringLiteral("&1 bleibt.LED")});
    }
};

QTEST_MAIN(RememberedFilesTest)
#include "test_remembered_files.moc"
