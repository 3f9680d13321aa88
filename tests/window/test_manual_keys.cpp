// The manual page lists every key of every command the window has, with the
// command's own text, and no key that no command has: the page and the
// window's actions cannot drift apart.

#include "WindowDriver.h"

#include <QAction>
#include <QFile>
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

QString Page()
{
    QFile file(QStringLiteral(ZELVAN_MANUAL_PAGE));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the manual page");
    return QString::fromUtf8(file.readAll());
}

} // namespace

class ManualKeys : public QObject {
    Q_OBJECT

private slots:
    void pageListsEveryKeyOfEveryCommand()
    {
        const QMap<QString, QString> page = KeysOnThePage(Page(), QStringLiteral("Commands"));
        QVERIFY(!page.isEmpty());

        WindowDriver driver;
        const QMap<QString, QString> window = KeysOf(driver.window);
        QVERIFY(window.size() >= 18);
        QCOMPARE(page, window);
    }

    // The sequence window's own keys and those it shares with the main
    // window.
    void pageListsEveryKeyOfTheSequenceWindow()
    {
        const QMap<QString, QString> page = KeysOnThePage(Page(), QStringLiteral("In the sequence window"));
        QVERIFY(!page.isEmpty());

        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        const auto* sequence = driver.window.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        QVERIFY(sequence != nullptr);
        const QMap<QString, QString> window = KeysOf(*sequence);
        QVERIFY(window.size() >= 12);
        QCOMPARE(page, window);
    }

    // The keys of the "Zeichnen" menu, which work on the grid and the
    // picture.
    void pageListsEveryKeyOfDrawing()
    {
        const QMap<QString, QString> page = KeysOnThePage(Page(), QStringLiteral("Drawing"));
        WindowDriver driver;
        const auto* menu = driver.window.findChild<QMenu*>(QStringLiteral("DrawContextMenu"));
        QVERIFY(menu != nullptr);
        const QMap<QString, QString> drawing = KeysOf(menu->actions());
        QVERIFY(drawing.size() >= 11);
        QCOMPARE(page, drawing);
    }

    // The strip's own keys, which act on frames while it has the keyboard,
    // stand among the keys of its part of the page.
    void pageListsTheKeysOfTheStrip()
    {
        const QMap<QString, QString> page = KeysOnThePage(Page(), QStringLiteral("In the strip of frames"));
        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
        const auto* strip = driver.window.findChild<QWidget*>(QStringLiteral("FrameStrip"));
        QVERIFY(strip != nullptr);
        const QMap<QString, QString> keys = KeysOf(strip->actions());
        QCOMPARE(keys.size(), 3);
        for (auto key = keys.begin(); key != keys.end(); ++key)
            QCOMPARE(page.value(key.key()), key.value());
    }
};

QTEST_MAIN(ManualKeys)
#include "test_manual_keys.moc"
