// The manual pages, English and German, list every key of every command the
// window has, with the command's own text, and no key that no command has,
// and name every command of the context menu: the pages and the window's
// actions cannot drift apart.

#include "WindowDriver.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMap>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace {

// The page's escapes of the characters the commands' texts hold.
QString Unescaped(QString text)
{
    const std::pair<const char*, const char*> escapes[] = {
        {"\\(:a", "ä"}, {"\\(:o", "ö"}, {"\\(:u", "ü"},     {"\\(:O", "Ö"},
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

// Key to text of every shortcut of the actions.
QMap<QString, QString> KeysOf(const QList<QAction*>& actions)
{
    QMap<QString, QString> keys;
    for (const QAction* action : actions) {
        for (const QKeySequence& key : action->shortcuts())
            keys.insert(key.toString(QKeySequence::PortableText), action->text());
    }
    return keys;
}

// The keys that work wherever the window has the keyboard; the drawing
// tools' keys work on the grid and the picture alone.
QMap<QString, QString> KeysOf(const QWidget& window)
{
    QList<QAction*> windowWide = window.actions();
    windowWide.removeIf([](const QAction* action) { return action->shortcutContext() != Qt::WindowShortcut; });
    return KeysOf(windowWide);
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
    QTest::newRow("English") << QStringLiteral(ZELVAN_MANUAL_PAGE) << "Commands" << "In the sequence window"
                             << "Drawing" << "In the strip of frames";
    QTest::newRow("Deutsch") << QStringLiteral(ZELVAN_GERMAN_MANUAL_PAGE) << "Befehle" << "Im Fenster der Bildfolge"
                             << "Zeichnen" << "Im Streifen der Bilder";
}

} // namespace

class ManualKeys : public QObject {
    Q_OBJECT

private slots:
    void pageListsEveryKeyOfEveryCommand_data() { AddPages(); }
    void pageListsEveryKeyOfEveryCommand()
    {
        QFETCH(QString, page);
        QFETCH(QString, commands);
        const QMap<QString, QString> keys = KeysOnThePage(Page(page), commands);
        QVERIFY(!keys.isEmpty());

        WindowDriver driver;
        const QMap<QString, QString> window = KeysOf(driver.window);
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
        const QMap<QString, QString> keys = KeysOnThePage(Page(page), sequenceWindow);
        QVERIFY(!keys.isEmpty());

        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        const auto* sequence = driver.main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        QVERIFY(sequence != nullptr);
        // Delete among them, which works there alone.
        const QMap<QString, QString> window = KeysOf(sequence->actions());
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

    // The keys of the "Zeichnen" menu, which work on the grid and the
    // picture.
    void pageListsEveryKeyOfDrawing_data() { AddPages(); }
    void pageListsEveryKeyOfDrawing()
    {
        QFETCH(QString, page);
        QFETCH(QString, drawing);
        const QMap<QString, QString> keys = KeysOnThePage(Page(page), drawing);
        WindowDriver driver;
        const auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("DrawContextMenu"));
        QVERIFY(menu != nullptr);
        const QMap<QString, QString> tools = KeysOf(menu->actions());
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
        const QMap<QString, QString> listed = KeysOnThePage(Page(page), QString(strip));
        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        const auto* frames = driver.main.findChild<QWidget*>(QStringLiteral("FrameStrip"));
        QVERIFY(frames != nullptr);
        const QMap<QString, QString> keys = KeysOf(frames->actions());
        QCOMPARE(keys.size(), 3);
        for (auto key = keys.begin(); key != keys.end(); ++key)
            QCOMPARE(listed.value(key.key()), key.value());
    }
};

QTEST_MAIN(ManualKeys)
#include "test_manual_keys.moc"
