// The manual pages, English and German, list every key of every command the
// window has, with the command's own text, and no key that no command has,
// and name every command of the context menu and of the menu bar: the pages
// and the window's actions cannot drift apart. The German page names the
// keys as the window shows them (Strg+Z, Entf), the English one as Qt
// writes them portably (Ctrl+Z, Del).

#include "QtTexts.h"
#include "WindowDriver.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QTest>

namespace {

// The page's escapes of the characters the commands' texts hold.
QString Unescaped(QString text)
{
    const std::pair<const char*, const char*> escapes[] = {
        {"\\(:a", "ä"}, {"\\(:o", "ö"}, {"\\(:u", "ü"},     {"\\(:O", "Ö"}, {"\\(:U", "Ü"},
        {"\\(ss", "ß"}, {"\\(en", "–"}, {"\\[u2026]", "…"}, {"\\~", " "}, {"\\-", "-"}};
    for (const auto& [escape, character] : escapes)
        text.replace(QString::fromLatin1(escape), QString::fromUtf8(character));
    return text;
}

// Key (as Qt writes it portably) to the quoted text of its entry, from one
// part of the page's KEYS section.
QMap<QString, QString> KeysOnThePage(const QString& page, const QString& part)
{
    const qsizetype from = page.indexOf(QStringLiteral(".SS ") + part);
    const qsizetype to = page.indexOf(QStringLiteral(".SS"), from + 1);
    const QStringList entries = page.mid(from, to - from).split(QStringLiteral(".TP\n")).mid(1);
    QMap<QString, QString> keys;
    static const QRegularExpression quoted(QStringLiteral("\\\\\\(lq(.*?)\\\\\\(rq"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (const QString& entry : entries) {
        const QString first = entry.section(QLatin1Char('\n'), 0, 0);
        QStringList named = first.mid(first.indexOf(QLatin1Char(' ')) + 1).split(QStringLiteral(" \", \" "));
        const QString text = Unescaped(quoted.match(entry).captured(1));
        for (const QString& key : named)
            keys.insert(Unescaped(key.trimmed()), text);
    }
    return keys;
}

// Key to text of every shortcut of the actions, the key as the page of
// `format` names it.
QMap<QString, QString> KeysOf(const QList<QAction*>& actions, QKeySequence::SequenceFormat format)
{
    QMap<QString, QString> keys;
    for (const QAction* action : actions) {
        for (const QKeySequence& key : action->shortcuts())
            keys.insert(key.toString(format), action->text());
    }
    return keys;
}

// The keys that work wherever the window has the keyboard; the drawing
// tools' keys work on the grid and the picture alone.
QMap<QString, QString> KeysOf(const QWidget& window, QKeySequence::SequenceFormat format)
{
    QList<QAction*> windowWide = window.actions();
    windowWide.removeIf([](const QAction* action) { return action->shortcutContext() != Qt::WindowShortcut; });
    return KeysOf(windowWide, format);
}

QString Page(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the manual page %s", qPrintable(path));
    return QString::fromUtf8(file.readAll());
}

// The two pages, each with the titles of its parts of the keys.
void AddPages()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("commands");
    QTest::addColumn<QString>("sequenceWindow");
    QTest::addColumn<QString>("drawing");
    QTest::addColumn<QString>("strip");
    QTest::addColumn<bool>("germanKeys");
    QTest::newRow("English") << QStringLiteral(ZELVAN_MANUAL_PAGE) << "Commands" << "In the sequence window"
                             << "Drawing" << "In the strip of frames" << false;
    QTest::newRow("Deutsch") << QStringLiteral(ZELVAN_GERMAN_MANUAL_PAGE) << "Befehle" << "Im Fenster der Bildfolge"
                             << "Zeichnen" << "Im Streifen der Bilder" << true;
}

} // namespace

class ManualKeys : public QObject {
    Q_OBJECT

    // The window's key names in German, as the program installs them.
    QTranslator qtTexts_;

private slots:
    void initTestCase() { InstallGermanQtTexts(qtTexts_); }

    void pageListsEveryKeyOfEveryCommand_data() { AddPages(); }
    void pageListsEveryKeyOfEveryCommand()
    {
        QFETCH(QString, page);
        QFETCH(QString, commands);
        QFETCH(bool, germanKeys);
        const QKeySequence::SequenceFormat keyNames = germanKeys ? QKeySequence::NativeText : QKeySequence::PortableText;
        const QMap<QString, QString> keys = KeysOnThePage(Page(page), commands);
        QVERIFY(!keys.isEmpty());

        WindowDriver driver;
        const QMap<QString, QString> window = KeysOf(driver.window, keyNames);
        QVERIFY(window.size() >= 18);
        QCOMPARE(keys, window);
    }

    // The sequence window's own keys and those it shares with the main
    // window.
    void pageListsEveryKeyOfTheSequenceWindow_data() { AddPages(); }
    void pageListsEveryKeyOfTheSequenceWindow()
    {
        QFETCH(QString, page);
        QFETCH(QString, sequenceWindow);
        QFETCH(bool, germanKeys);
        const QKeySequence::SequenceFormat keyNames = germanKeys ? QKeySequence::NativeText : QKeySequence::PortableText;
        const QMap<QString, QString> keys = KeysOnThePage(Page(page), sequenceWindow);
        QVERIFY(!keys.isEmpty());

        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        const auto* sequence = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        QVERIFY(sequence != nullptr);
        // Delete among them, which works there alone.
        const QMap<QString, QString> window = KeysOf(sequence->actions(), keyNames);
        QVERIFY(window.size() >= 12);
        QCOMPARE(keys, window);
    }

    // Every entry of the context menu, with a key or without, is quoted on
    // the page; the column and row entries as "Spalte c" and "Zeile r".
    void pageNamesEveryCommandOfTheContextMenu_data() { AddPages(); }
    void pageNamesEveryCommandOfTheContextMenu()
    {
        QFETCH(QString, page);
        const QString text = Unescaped(Page(page));
        WindowDriver driver;
        const QPoint onLed = driver.LedCentre(15);
        QContextMenuEvent event(QContextMenuEvent::Mouse, onLed, driver.Grid()->mapToGlobal(onLed));
        QApplication::sendEvent(driver.Grid(), &event);
        auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("PatternMenu"));
        QVERIFY(menu != nullptr && menu->isVisible());
        static const QRegularExpression column(QStringLiteral("^Spalte \\d+"));
        static const QRegularExpression row(QStringLiteral("^Zeile \\d+"));
        static const QRegularExpression named(QStringLiteral(" „.*“$"));
        int entries = 0;
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            QString entry = action->text();
            entry.replace(column, QStringLiteral("Spalte c")).replace(row, QStringLiteral("Zeile r"));
            // Undo and redo name the step they would take.
            entry.remove(named);
            QVERIFY2(text.contains(QStringLiteral("\\(lq") + entry + QStringLiteral("\\(rq")), qPrintable(entry));
            ++entries;
        }
        QVERIFY(entries >= 20);
        menu->hide();
    }

    // Every command of every menu of the menu bar is quoted on the page.
    void pageNamesEveryCommandOfTheMenus_data() { AddPages(); }
    void pageNamesEveryCommandOfTheMenus()
    {
        QFETCH(QString, page);
        const QString text = Unescaped(Page(page));
        WindowDriver driver;
        static const QRegularExpression named(QStringLiteral(" „.*“$"));
        QStringList missing;
        int entries = 0;
        for (const QMenu* menu : driver.main.menuBar()->findChildren<QMenu*>()) {
            for (const QAction* action : menu->actions()) {
                if (action->isSeparator() || action->menu() != nullptr)
                    continue;
                // Undo and redo name the step they would take; the menu's
                // letter is not part of the command's text.
                const QString entry = QString(action->text()).remove(named).remove(QLatin1Char('&'));
                if (!text.contains(QStringLiteral("\\(lq") + entry + QStringLiteral("\\(rq")))
                    missing.append(entry);
                ++entries;
            }
        }
        QVERIFY(entries >= 40);
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }

    // The keys of the "Zeichnen" menu, which work on the grid and the
    // picture.
    void pageListsEveryKeyOfDrawing_data() { AddPages(); }
    void pageListsEveryKeyOfDrawing()
    {
        QFETCH(QString, page);
        QFETCH(QString, drawing);
        QFETCH(bool, germanKeys);
        const QKeySequence::SequenceFormat keyNames = germanKeys ? QKeySequence::NativeText : QKeySequence::PortableText;
        const QMap<QString, QString> keys = KeysOnThePage(Page(page), drawing);
        WindowDriver driver;
        const auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("DrawContextMenu"));
        QVERIFY(menu != nullptr);
        const QMap<QString, QString> tools = KeysOf(menu->actions(), keyNames);
        QVERIFY(tools.size() >= 11);
        QCOMPARE(keys, tools);
    }

    // The strip's own keys, which act on frames while it has the keyboard,
    // stand among the keys of its part of the page.
    void pageListsTheKeysOfTheStrip_data() { AddPages(); }
    void pageListsTheKeysOfTheStrip()
    {
        QFETCH(QString, page);
        QFETCH(QString, strip);
        QFETCH(bool, germanKeys);
        const QKeySequence::SequenceFormat keyNames = germanKeys ? QKeySequence::NativeText : QKeySequence::PortableText;
        const QMap<QString, QString> listed = KeysOnThePage(Page(page), QString(strip));
        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        const auto* frames = driver.main.findChild<QWidget*>(QStringLiteral("FrameStrip"));
        QVERIFY(frames != nullptr);
        const QMap<QString, QString> keys = KeysOf(frames->actions(), keyNames);
        QCOMPARE(keys.size(), 3);
        for (auto key = keys.begin(); key != keys.end(); ++key)
            QCOMPARE(listed.value(key.key()), key.value());
    }
};

QTEST_MAIN(ManualKeys)
#include "test_manual_keys.moc"
