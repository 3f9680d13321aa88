// The window always fits its screen: at every step of the zoom, with the
// sequence hidden, docked or floating, it stands wholly inside the free area
// of its screen; a step that would not fit is offered disabled, with the
// reason as its tip; the dock goes beside the board where it does not fit
// under it; the steps offered follow the window to another screen. And
// every part of the window grows with the zoom: the menu bar, the check
// boxes, the spin box's arrows, the scroll bars and the dock's title
// buttons. Run on a desktop's screen of 1920 × 1200 beside a laptop's of
// 1280 × 800.

#include "look/Layout.h"
#include "WindowDriver.h"
#include "zoom/RememberedZoom.h"
#include "zoom/WindowZoom.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QHelpEvent>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>
#include <QWindow>

namespace {

enum class Dock { Hidden, Docked, Floating };

QScreen* Screen(int index)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() < 2)
        qFatal("the test runs on two screens, not %d", int(screens.size()));
    return screens[index];
}

QString Described(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// The window moved to another screen, as a person drags it there.
void MoveTo(WindowDriver& driver, QScreen* screen)
{
    driver.main.windowHandle()->setScreen(screen);
    QCoreApplication::processEvents();
}

QAction* Step(const WindowDriver& driver, int percent)
{
    return driver.Named<QAction>(QStringLiteral("Zoom%1").arg(percent));
}

int Shown(const WindowDriver& driver)
{
    for (const int percent : ZoomSteps)
        if (Step(driver, percent)->isChecked())
            return percent;
    return 0;
}

QMenu* OpenViewMenu(WindowDriver& driver)
{
    auto* menu = driver.Named<QMenu>(QStringLiteral("ViewMenu"));
    QMenuBar* bar = driver.main.menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    if (!QTest::qWaitForWindowExposed(menu))
        qFatal("the menu Ansicht did not open");
    return menu;
}

// The step's entry clicked in the menu "Ansicht".
void ChooseStep(WindowDriver& driver, int percent)
{
    QMenu* menu = OpenViewMenu(driver);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Step(driver, percent)).center());
    if (menu->isVisible())
        menu->close();
    QCoreApplication::processEvents();
}

QDockWidget* ShowSequence(WindowDriver& driver)
{
    Activate(driver.window);
    QTest::keyClick(&driver.window, Qt::Key_B, Qt::ControlModifier);
    auto* dock = driver.Named<QDockWidget>(QStringLiteral("SequenceDock"));
    if (!QTest::qWaitFor([dock] { return dock->isVisible(); }))
        qFatal("Ctrl+B did not show the sequence");
    QCoreApplication::processEvents();
    return dock;
}

QDockWidget* Float(WindowDriver& driver)
{
    QDockWidget* dock = ShowSequence(driver);
    QTest::mouseClick(dock->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton")), Qt::LeftButton);
    if (!QTest::qWaitFor([dock] { return dock->isWindow(); }) || !QTest::qWaitForWindowExposed(dock))
        qFatal("the sequence did not float");
    QCoreApplication::processEvents();
    return dock;
}

void Into(WindowDriver& driver, Dock dock)
{
    if (dock == Dock::Docked)
        ShowSequence(driver);
    else if (dock == Dock::Floating)
        Float(driver);
}

// Whether what the window shows lies wholly in its screen's free area.
bool WhollyOnScreen(const QWidget& window)
{
    return window.screen()->availableGeometry().contains(window.frameGeometry());
}

const QString OnlyWindow = QStringLiteral("Bei %1 % passt das Fenster nicht auf den Bildschirm.");
const QString WithSequence = QStringLiteral("Bei %1 % passt das Fenster mit der Bildfolge nicht auf den Bildschirm.");

} // namespace

Q_DECLARE_METATYPE(Dock)

class ZoomFitTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    // Each step offered, clicked in the menu, shows the window (and the
    // floating dock) wholly on the screen; each step refused says why, and
    // so does every step above it.
    void eachStepOfferedStandsWhollyOnTheScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Dock>("dock");
        for (const int screen : {0, 1})
            for (const auto& [name, dock] : {std::pair{"without the sequence", Dock::Hidden},
                                             std::pair{"the sequence docked", Dock::Docked},
                                             std::pair{"the sequence floating", Dock::Floating}})
                QTest::addRow("%s, %s", screen == 0 ? "1920 × 1200" : "1280 × 800", name) << screen << dock;
    }

    void eachStepOfferedStandsWhollyOnTheScreen()
    {
        QFETCH(const int, screen);
        QFETCH(const Dock, dock);
        WindowDriver driver;
        MoveTo(driver, Screen(screen));
        Into(driver, dock);
        auto* sequence = driver.Named<QDockWidget>(QStringLiteral("SequenceDock"));
        bool refused = false;
        for (const int percent : ZoomSteps) {
            QAction* step = Step(driver, percent);
            if (!step->isEnabled()) {
                refused = true;
                const QString reason = (dock == Dock::Hidden ? OnlyWindow : WithSequence).arg(percent);
                QCOMPARE(step->toolTip(), reason);
                continue;
            }
            QVERIFY2(!refused, qPrintable(QStringLiteral("%1 % offered above a step refused").arg(percent)));
            ChooseStep(driver, percent);
            QCOMPARE(Shown(driver), percent);
            QVERIFY2(WhollyOnScreen(driver.main),
                     qPrintable(QStringLiteral("at %1 %: %2 on %3")
                                    .arg(percent)
                                    .arg(Described(driver.main.frameGeometry()),
                                         Described(driver.main.screen()->availableGeometry()))));
            if (dock == Dock::Floating) {
                QVERIFY(sequence->isFloating());
                QVERIFY2(WhollyOnScreen(*sequence),
                         qPrintable(QStringLiteral("the sequence at %1 %: %2")
                                        .arg(percent)
                                        .arg(Described(sequence->frameGeometry()))));
            }
        }
    }

    // What fits where: the board alone at 300 % is wider than the laptop's
    // screen; docked at 300 % the sequence fits neither under nor beside
    // the board on the desktop's, at 200 % beside it; on the laptop's only
    // at 100 %.
    void stepsOfferedOnEachScreen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<Dock>("dock");
        QTest::addColumn<QList<int>>("offered");
        QTest::newRow("1920 × 1200 without the sequence") << 0 << Dock::Hidden << QList<int>{100, 150, 200, 300};
        QTest::newRow("1920 × 1200 the sequence docked") << 0 << Dock::Docked << QList<int>{100, 150, 200};
        QTest::newRow("1280 × 800 without the sequence") << 1 << Dock::Hidden << QList<int>{100, 150};
        QTest::newRow("1280 × 800 the sequence docked") << 1 << Dock::Docked << QList<int>{100};
    }

    void stepsOfferedOnEachScreen()
    {
        QFETCH(const int, screen);
        QFETCH(const Dock, dock);
        QFETCH(const QList<int>, offered);
        WindowDriver driver;
        MoveTo(driver, Screen(screen));
        Into(driver, dock);
        for (const int percent : ZoomSteps)
            QVERIFY2(Step(driver, percent)->isEnabled() == offered.contains(percent), qPrintable(QString::number(percent)));
    }

    // The menu tells why a step is refused, clicking it does nothing, and
    // "Vergrößern" stops below it, saying why.
    void stepRefusedTellsWhyInTheMenu()
    {
        WindowDriver driver;
        MoveTo(driver, Screen(1));
        QMenu* menu = OpenViewMenu(driver);
        QAction* step = Step(driver, 300);
        QVERIFY(!step->isEnabled());
        const QPoint at = menu->actionGeometry(step).center();
        QHelpEvent help(QEvent::ToolTip, at, menu->mapToGlobal(at));
        QApplication::sendEvent(menu, &help);
        QCOMPARE(QToolTip::text(), OnlyWindow.arg(300));
        QToolTip::hideText();
        QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        menu->close();
        QCOMPARE(Shown(driver), 100);

        for (int press = 0; press < 4; ++press)
            QTest::keyClick(&driver.window, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(Shown(driver), 150);
        auto* zoomIn = driver.Named<QAction>(QStringLiteral("ZoomIn"));
        QVERIFY(!zoomIn->isEnabled());
        QCOMPARE(zoomIn->toolTip(), OnlyWindow.arg(200));
        QVERIFY(WhollyOnScreen(driver.main));
    }

    // Too high under the board at 200 % on 1 200 pixels, the dock stands
    // beside it, each control of the sequence within reach; back at 100 %
    // it goes under the board again.
    void dockGoesBesideTheBoardWhereItDoesNotFitUnder()
    {
        WindowDriver driver;
        QDockWidget* dock = ShowSequence(driver);
        const QSize atFull = driver.main.size();
        QVERIFY(dock->geometry().top() > driver.window.geometry().bottom());
        ChooseStep(driver, 200);
        QCOMPARE(Shown(driver), 200);
        QVERIFY2(dock->geometry().left() > driver.window.geometry().right(), qPrintable(Described(dock->geometry())));
        QVERIFY(WhollyOnScreen(driver.main));
        const QRect area = driver.main.screen()->availableGeometry();
        for (const char* name : {"ExportLine", "SaveSequence", "NewSequence", "Duration"}) {
            QWidget* control = driver.Named(QString::fromLatin1(name));
            const QRect onScreen(control->mapToGlobal(QPoint(0, 0)), control->size());
            QVERIFY2(control->isVisible() && area.contains(onScreen), name);
        }
        QTest::keyClick(&driver.window, Qt::Key_0, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QVERIFY(dock->geometry().top() > driver.window.geometry().bottom());
        QCOMPARE(driver.main.size(), atFull);
    }

    // Moved to the laptop's screen at 300 %, the window steps down to the
    // largest step that fits there and stays on that screen; back on the
    // desktop's, 300 % is offered again, and it was never forgotten.
    void stepsFollowTheScreen()
    {
        WindowDriver driver;
        ChooseStep(driver, 300);
        QCOMPARE(Shown(driver), 300);
        MoveTo(driver, Screen(1));
        QCOMPARE(driver.main.screen(), Screen(1));
        QCOMPARE(Shown(driver), 150);
        QVERIFY(!Step(driver, 300)->isEnabled());
        QVERIFY2(WhollyOnScreen(driver.main), qPrintable(Described(driver.main.frameGeometry())));
        QCOMPARE(RememberedZoom(), 300);
        MoveTo(driver, Screen(0));
        QVERIFY(Step(driver, 300)->isEnabled());
        ChooseStep(driver, 300);
        QCOMPARE(Shown(driver), 300);
        QVERIFY(WhollyOnScreen(driver.main));
    }

    // Kept floating where it reached past the screen's edge, the strip
    // opens wholly on the screen.
    void undockedStripOpensOnTheScreen()
    {
        {
            WindowDriver driver;
            QDockWidget* dock = ShowSequence(driver);
            dock->setFloating(true);
            QVERIFY(QTest::qWaitForWindowExposed(dock));
            dock->setGeometry(QRect(1500, 900, 600, 400));
            driver.dialog.closeAnswer = PatternDialog::CloseAnswer::Discard;
            QVERIFY(driver.main.close());
        }
        WindowDriver driver;
        QDockWidget* dock = ShowSequence(driver);
        QVERIFY(dock->isFloating());
        QVERIFY2(WhollyOnScreen(*dock), qPrintable(Described(dock->frameGeometry())));
    }

    // The parts the style draws grow with the zoom as the texts do.
    void partsGrowWithTheZoom_data()
    {
        QTest::addColumn<int>("percent");
        for (const int percent : {150, 200})
            QTest::addRow("%d %%", percent) << percent;
    }

    void partsGrowWithTheZoom()
    {
        QFETCH(const int, percent);
        const qreal zoom = percent / 100.0;
        WindowDriver atFull;
        WindowDriver zoomed;
        for (WindowDriver* driver : {&atFull, &zoomed})
            ShowSequence(*driver);
        ChooseStep(zoomed, percent);
        QCOMPARE(Shown(zoomed), percent);
        const auto grown = [zoom](int small, int large) {
            return large >= 0.8 * zoom * small && large <= 1.2 * zoom * small;
        };
        const auto check = [&](const char* what, int small, int large) {
            QVERIFY2(grown(small, large), qPrintable(QStringLiteral("%1: %2 to %3").arg(what).arg(small).arg(large)));
        };
        check("the menu bar", atFull.main.menuBar()->height(), zoomed.main.menuBar()->height());
        const auto* smallBox = atFull.Named<QCheckBox>(QStringLiteral("Loop"));
        const auto* largeBox = zoomed.Named<QCheckBox>(QStringLiteral("Loop"));
        check("the check box", smallBox->height(), largeBox->height());
        const auto scrollBar = [](const WindowDriver& driver) {
            return driver.Named<QListView>(QStringLiteral("FrameStrip"))->horizontalScrollBar()->sizeHint().height();
        };
        check("the strip's scroll bar", scrollBar(atFull), scrollBar(zoomed));
        const auto floatButton = [](const WindowDriver& driver) {
            return driver.Named<QDockWidget>(QStringLiteral("SequenceDock"))
                ->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_floatbutton"));
        };
        check("the dock's float button", floatButton(atFull)->width(), floatButton(zoomed)->width());
        const auto closeButton = [](const WindowDriver& driver) {
            return driver.Named<QDockWidget>(QStringLiteral("SequenceDock"))
                ->findChild<QAbstractButton*>(QStringLiteral("qt_dockwidget_closebutton"));
        };
        check("the dock's close button", closeButton(atFull)->height(), closeButton(zoomed)->height());
    }

    // The spin box's arrows are as much wider: a click as far from the right
    // edge as the arrows reach at the zoom steps the duration up, where at
    // 100 % it would land in the number.
    void spinArrowsGrowWithTheZoom()
    {
        WindowDriver driver;
        ShowSequence(driver);
        ChooseStep(driver, 200);
        QCOMPARE(Shown(driver), 200);
        auto* duration = driver.Named<QSpinBox>(QStringLiteral("Duration"));
        const int before = duration->value();
        // At 100 % the arrows are some 16 pixels wide.
        QTest::mouseClick(duration, Qt::LeftButton, {}, QPoint(duration->width() - 24, duration->height() / 4));
        QCOMPARE(duration->value(), before + duration->singleStep());
    }
};

QTEST_MAIN(ZoomFitTest)
#include "test_zoom_fit.moc"
