// F6 and Shift+F6 go round the window's panes, and the strip shows where
// the keyboard is on it.

#include "WindowDriver.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTest>

namespace {

QString Where()
{
    const QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr)
        return QStringLiteral("nowhere");
    // A field's editor belongs to its field.
    while (focused->objectName().isEmpty() && focused->parentWidget() != nullptr)
        focused = focused->parentWidget();
    return focused->objectName();
}

void F6(Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F6, modifiers);
}

} // namespace

class PanesTest : public QObject {
    Q_OBJECT

private slots:
    void f6GoesRoundThePanes()
    {
        WindowDriver driver;
        Activate(driver.window);
        driver.Grid()->FocusLed(15);
        QCOMPARE(Where(), QStringLiteral("LedGrid"));
        // Without the sequence: the grid and the picture.
        F6();
        QCOMPARE(Where(), QStringLiteral("Image1"));
        F6();
        QCOMPARE(Where(), QStringLiteral("LedGrid"));
        QCOMPARE(driver.FocusedLed(), 15);

        QTest::keyClick(driver.Grid(), Qt::Key_B, Qt::ControlModifier);
        driver.Grid()->setFocus();
        const QStringList round{"Image1", "FrameStrip", "Duration", "ExportLine", "LedGrid"};
        for (const QString& pane : round) {
            F6();
            QCOMPARE(Where(), pane);
        }
        for (qsizetype back = round.size() - 2; back >= 0; --back) {
            F6(Qt::ShiftModifier);
            QCOMPARE(Where(), round[back]);
        }
        F6(Qt::ShiftModifier);
        QCOMPARE(Where(), QStringLiteral("LedGrid"));
        // From a button, F6 goes to the grid.
        driver.Named(QStringLiteral("Command1"))->setFocus();
        F6();
        QCOMPARE(Where(), QStringLiteral("LedGrid"));
        // F6 itself changes nothing.
        QCOMPARE(driver.Pattern(), LedPattern{});
        QVERIFY(!driver.Named<QAction>(QStringLiteral("Undo"))->isEnabled());
    }

    // With the keyboard, the current frame carries a ring it lacks without.
    void stripShowsTheKeyboard()
    {
        WindowDriver driver;
        Activate(driver.window);
        QTest::keyClick(driver.Grid(), Qt::Key_B, Qt::ControlModifier);
        driver.Named<QAction>(QStringLiteral("NewFrame"))->trigger();
        auto* strip = driver.Named<QListView>(QStringLiteral("FrameStrip"));
        const QRect current = strip->visualRect(strip->currentIndex());
        const QRect other = strip->visualRect(strip->model()->index(0, 0));
        driver.Grid()->setFocus();
        QTRY_VERIFY(!strip->hasFocus());
        const QImage without = strip->viewport()->grab().toImage();
        F6();
        F6();
        QCOMPARE(Where(), QStringLiteral("FrameStrip"));
        const QImage with = strip->viewport()->grab().toImage();
        QVERIFY(with.copy(current) != without.copy(current));
        QCOMPARE(with.copy(other), without.copy(other));
        // The ring runs along the frame's edge and stands out from the
        // highlight behind it.
        const QColor behind = without.pixelColor(current.left() + 3, current.center().y());
        int ring = 0;
        for (int y = current.top(); y <= current.bottom(); ++y)
            for (int x = current.left(); x < current.left() + 5; ++x)
                if (with.pixelColor(x, y) != without.pixelColor(x, y)
                    && std::abs(with.pixelColor(x, y).lightness() - behind.lightness()) > 100)
                    ++ring;
        QVERIFY2(ring > current.height() / 3, qPrintable(QString::number(ring)));
    }
};

QTEST_MAIN(PanesTest)
#include "test_panes.moc"
