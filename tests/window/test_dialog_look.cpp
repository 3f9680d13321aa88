// Every window the program opens beside the main one (menus, dialogs,
// message boxes, the file dialog) is drawn in the main window's grey with
// its font, whatever colours the desktop's theme gives: the program reads as
// one, under a light desktop and a dark one alike.

#include "ActivateWindow.h"
#include "files/MessageBoxReport.h"
#include "files/PatternFileDialog.h"
#include "look/Colours.h"
#include "look/WindowFonts.h"
#include "WindowDriver.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// A desktop with a dark theme: light text on dark grey.
QPalette DarkDesktop()
{
    QPalette palette(QColor(53, 53, 53));
    for (QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(text, QColor(240, 240, 240));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    return palette;
}

// The window shown beside the main window, other than a tooltip.
QWidget* ShownBeside(const QWidget& main)
{
    for (QWidget* shown : QApplication::topLevelWidgets())
        if (shown != &main && shown->isVisible() && shown->windowType() != Qt::ToolTip)
            return shown;
    return nullptr;
}

// What the person sees of a window: its picture, and the font its texts
// are written in.
struct Seen {
    QImage picture;
    QString family;
};

// Opens a window beside the main one and gives what is seen of it, then
// closes it. A dialog that runs its own loop is seen from inside it.
using Opening = std::function<Seen(WindowDriver&)>;

Seen SeenOf(QWidget* window)
{
    if (window == nullptr)
        qFatal("no window was opened");
    if (!QTest::qWaitForWindowExposed(window))
        qFatal("the window %s was not shown", qPrintable(window->objectName()));
    Seen seen{window->grab().toImage(), window->font().family()};
    window->close();
    return seen;
}

Opening ByKeys(QKeyCombination keys)
{
    return [keys](WindowDriver& driver) {
        QTest::keyClick(driver.Grid(), keys.key(), keys.keyboardModifiers());
        return SeenOf(ShownBeside(driver.main));
    };
}

Opening MenuOfTheBar(const char* name)
{
    return [name](WindowDriver& driver) {
        auto* menu = driver.Named<QMenu>(QString::fromLatin1(name));
        QMenuBar* bar = driver.main.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
        return SeenOf(ShownBeside(driver.main));
    };
}

// The dialogs that wait for an answer are looked at while they wait.
Opening WhileItWaits(const std::function<void(WindowDriver&)>& open)
{
    return [open](WindowDriver& driver) {
        Seen seen;
        QTimer::singleShot(0, [&seen, &driver] {
            QWidget* waiting = QApplication::activeModalWidget();
            if (waiting == nullptr || !QTest::qWaitForWindowExposed(waiting))
                qFatal("the dialog did not wait for an answer");
            seen = {waiting->grab().toImage(), waiting->font().family()};
            QMetaObject::invokeMethod(waiting, "reject", Qt::QueuedConnection);
        });
        open(driver);
        return seen;
    };
}

// The colour most of the picture is painted in.
QRgb Ground(const QImage& picture)
{
    QMap<QRgb, int> counts;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ++counts[picture.pixel(x, y)];
    QRgb most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(most))
            most = it.key();
    return most;
}

} // namespace

Q_DECLARE_METATYPE(Opening)

class DialogLookTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QApplication::setPalette(QApplication::style()->standardPalette()); }

    void eachWindowBesideIsDrawnAsTheMainWindow_data()
    {
        QTest::addColumn<Opening>("open");
        // Qt's file dialog lays itself out anew each time it opens, so only
        // its colours are compared, not its whole picture.
        QTest::addColumn<bool>("laidOutAlike");
        QTest::newRow("menu Datei") << MenuOfTheBar("FileMenu") << true;
        QTest::newRow("menu Hilfe") << MenuOfTheBar("HelpMenu") << true;
        QTest::newRow("context menu") << Opening([](WindowDriver& driver) {
            const QPoint onLed = driver.LedCentre(5);
            QContextMenuEvent event(QContextMenuEvent::Mouse, onLed, driver.Grid()->mapToGlobal(onLed));
            QApplication::sendEvent(driver.Grid(), &event);
            return SeenOf(ShownBeside(driver.main));
        }) << true;
        QTest::newRow("Text schreiben…") << ByKeys(Qt::CTRL | Qt::Key_T) << true;
        // Once its preview, made on a thread of its own, shows.
        QTest::newRow("Exportieren…") << Opening([](WindowDriver& driver) {
            QTest::keyClick(driver.Grid(), Qt::Key_E, Qt::ControlModifier);
            QWidget* shown = ShownBeside(driver.main);
            auto* preview = shown == nullptr ? nullptr : shown->findChild<QPlainTextEdit*>("ExportPreview");
            if (preview == nullptr || !QTest::qWaitFor([preview] { return !preview->toPlainText().isEmpty(); }))
                qFatal("the export dialog showed no preview");
            return SeenOf(shown);
        }) << true;
        QTest::newRow("Tastenkürzel") << ByKeys(QKeyCombination(Qt::Key_F1)) << true;
        QTest::newRow("failure report") << WhileItWaits([](WindowDriver& driver) {
            MessageBoxReport report;
            report.SetOwner(&driver.main);
            report.ReportFailure(QStringLiteral("Die Datei konnte nicht gelesen werden."));
        }) << true;
        QTest::newRow("close question") << WhileItWaits([](WindowDriver& driver) {
            PatternFileDialog dialog;
            dialog.SetOwner(&driver.main);
            dialog.AskSaveBeforeClosing(true);
        }) << true;
        QTest::newRow("file dialog") << WhileItWaits([](WindowDriver& driver) {
            PatternFileDialog dialog;
            dialog.SetOwner(&driver.main);
            dialog.ChooseOpenPath(QDir::tempPath());
        }) << false;
    }
    void eachWindowBesideIsDrawnAsTheMainWindow()
    {
        QFETCH(Opening, open);
        QFETCH(bool, laidOutAlike);
        const auto seenUnder = [&open](const QPalette& desktop) {
            QApplication::setPalette(desktop);
            WindowDriver driver;
            Activate(driver.main);
            return open(driver);
        };
        const Seen light = seenUnder(QApplication::style()->standardPalette());
        const Seen dark = seenUnder(DarkDesktop());

        QCOMPARE(dark.family, Fonts().standard.family());
        QCOMPARE(QColor(Ground(dark.picture)), QColor(Ground(light.picture)));
        const QColor ground(Ground(dark.picture));
        QVERIFY2(ground == Colours::WindowBackground || ground == Colours::FieldBackground,
                 qPrintable(ground.name()));
        if (laidOutAlike)
            QVERIFY2(dark.picture == light.picture, "the dark desktop changed how the window is drawn");
    }
};

QTEST_MAIN(DialogLookTest)
#include "test_dialog_look.moc"
