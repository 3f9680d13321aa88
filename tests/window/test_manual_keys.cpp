// The manual page lists every key of every command the window has, with the
// command's own text, and no key that no command has: the page and the
// window's actions cannot drift apart.

#include "WindowDriver.h"

#include <QAction>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTest>

namespace {

// The page's escapes of the characters the commands' texts hold.
QString Unescaped(QString text)
{
    const std::pair<const char*, const char*> escapes[] = {
        {"\\(:a", "ä"}, {"\\(:o", "ö"}, {"\\(:u", "ü"}, {"\\(ss", "ß"}, {"\\(en", "–"}, {"\\~", " "}};
    for (const auto& [escape, character] : escapes)
        text.replace(QString::fromLatin1(escape), QString::fromUtf8(character));
    return text;
}

// Key (as Qt writes it portably) to the quoted text of its entry, from the
// commands' part of the page's KEYS section.
QMap<QString, QString> KeysOnThePage(const QString& page)
{
    const qsizetype from = page.indexOf(QStringLiteral(".SS Commands"));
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
            keys.insert(key.trimmed(), text);
    }
    return keys;
}

} // namespace

class ManualKeys : public QObject {
    Q_OBJECT

private slots:
    void pageListsEveryKeyOfEveryCommand()
    {
        QFile file(QStringLiteral(ZELVAN_MANUAL_PAGE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QMap<QString, QString> page = KeysOnThePage(QString::fromUtf8(file.readAll()));
        QVERIFY(!page.isEmpty());

        WindowDriver driver;
        QMap<QString, QString> window;
        for (const QAction* action : driver.window.actions()) {
            for (const QKeySequence& key : action->shortcuts())
                window.insert(key.toString(QKeySequence::PortableText), action->text());
        }
        QVERIFY(window.size() >= 15);
        QCOMPARE(page, window);
    }
};

QTEST_MAIN(ManualKeys)
#include "test_manual_keys.moc"
