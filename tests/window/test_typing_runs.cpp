// Runs of typing in the sequence's fields, each one undo step, one after
// another: the export line typed key by key, then a duration typed into two
// chosen frames. Each run stays its own step, in the order typed, and
// neither takes the other in.

#include "WindowDriver.h"

#include <QAction>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QTest>

namespace {

// The main window with its sequence shown by Ctrl+B and a second frame.
class TypingDriver : public WindowDriver {
public:
    // Set once in the constructor; every lookup through InSequence reads it, so nothing else in
    // the driver works until the constructor has found the sequence.
    QWidget* sequence = nullptr;

    // The order matters: the main window must be active for Ctrl+B to reach it, and the sequence
    // must be exposed and active before the NewFrame button is clicked, so the tests can address
    // rows 0 and 1 of the strip.
    TypingDriver()
    {
        Activate(window);
        QTest::keyClick(&window, Qt::Key_B, Qt::ControlModifier);
        sequence = main.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        // qFatal ends the whole run instead of failing one check, because every later helper would
        // dereference a null sequence.
        if (sequence == nullptr || !QTest::qWaitForWindowExposed(sequence->window()))
            qFatal("Ctrl+B did not show the sequence");
        Activate(*sequence);
        QTest::mouseClick(InSequence<QAbstractButton>(QStringLiteral("NewFrame")), Qt::LeftButton);
    }

    // Finds a descendant of the sequence by object name and type; a missing control ends the run
    // at once, so callers never see null.
    template <typename Control = QWidget>
    Control* InSequence(const QString& name) const
    {
        auto* control = sequence->findChild<Control*>(name);
        if (control == nullptr)
            qFatal("no control named %s in the sequence", qPrintable(name));
        return control;
    }

    QListView* Strip() const { return InSequence<QListView>(QStringLiteral("FrameStrip")); }
    QLineEdit* ExportLine() const { return InSequence<QLineEdit>(QStringLiteral("ExportLine")); }

    // The click goes to the viewport, where the list view takes mouse input, at the centre of the
    // row's rectangle; the tests pass Qt::ShiftModifier for the second frame to choose both frames
    // together.
    void ClickFrame(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QListView* strip = Strip();
        const QModelIndex frame = strip->model()->index(row, 0);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, modifiers, strip->visualRect(frame).center());
    }

    // The first click gives the line focus; keyClicks then sends one key per character, so each
    // run is many separate edits that must end up as one undo step.
    void TypeExportLine(const QString& text) const
    {
        QTest::mouseClick(ExportLine(), Qt::LeftButton);
        QTest::keyClicks(ExportLine(), text);
    }

    // selectAll makes the typed digits replace the value instead of joining it: with 200 selected,
    // typing "450" leaves 450, not 200450.
    void TypeDuration(const QString& digits) const
    {
        auto* box = InSequence<QSpinBox>(QStringLiteral("Duration"));
        QTest::mouseClick(box, Qt::LeftButton);
        box->selectAll();
        QTest::keyClicks(box, digits);
    }

    // The durations in the strip, as its texts say them.
    QString Durations() const
    {
        QStringList durations;
        const QAbstractItemModel* model = Strip()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            // Only the part after the first ", " is kept, with " ms" removed, so a text of the
            // form "X, 450 ms" gives "450"; further separators would stay in the kept part.
            const QString text = model->index(row, 0).data(Qt::AccessibleTextRole).toString();
            durations << text.section(QStringLiteral(", "), 1).remove(QStringLiteral(" ms"));
        }
        // Joined by single spaces, two frames of 450 compare as "450 450".
        return durations.join(QLatin1Char(' '));
    }

    QAction* Undo() const { return main.findChild<QAction*>(QStringLiteral("Undo")); }
    // The sequence is activated first, so Ctrl+Z goes to it rather than to whatever window last
    // had focus.
    void PressUndo() const
    {
        Activate(*sequence);
        QTest::keyClick(sequence, Qt::Key_Z, Qt::ControlModifier);
    }
};

} // namespace

class TypingRunsTest : public QObject {
    Q_OBJECT

private slots:
    // The two runs, whichever comes first, are two steps, undone in turn.
    void exportLineThenDurationOfTwoFrames()
    {
        TypingDriver driver;
        driver.TypeExportLine(QStringLiteral("W {ms}"));
        driver.ClickFrame(0);
        driver.ClickFrame(1, Qt::ShiftModifier);
        driver.TypeDuration(QStringLiteral("450"));

        QCOMPARE(driver.Durations(), QStringLiteral("450 450"));
        QCOMPARE(driver.ExportLine()->text(), QStringLiteral("W {ms}"));
        QCOMPARE(driver.Undo()->text(), QStringLiteral("Rückgängig: Dauer ändern"));

        // Undoing the newest step, the durations, brings both frames back to 200 and leaves the
        // export line as typed; the next undo clears the line but not the durations.
        driver.PressUndo();
        QCOMPARE(driver.Durations(), QStringLiteral("200 200"));
        QCOMPARE(driver.ExportLine()->text(), QStringLiteral("W {ms}"));
        QCOMPARE(driver.Undo()->text(), QStringLiteral("Rückgängig: Zeile nach jedem Bild ändern"));

        driver.PressUndo();
        QCOMPARE(driver.ExportLine()->text(), QString());
        QCOMPARE(driver.Durations(), QStringLiteral("200 200"));
        QCOMPARE(driver.Undo()->text(), QStringLiteral("Rückgängig: Neues Bild"));
    }

    void durationOfTwoFramesThenExportLine()
    {
        TypingDriver driver;
        driver.ClickFrame(0);
        driver.ClickFrame(1, Qt::ShiftModifier);
        driver.TypeDuration(QStringLiteral("450"));
        // Here the export line is the newest step, so it is undone first and the durations keep
        // 450 until the second undo.
        driver.TypeExportLine(QStringLiteral("W {n}"));

        QCOMPARE(driver.Undo()->text(), QStringLiteral("Rückgängig: Zeile nach jedem Bild ändern"));
        driver.PressUndo();
        QCOMPARE(driver.ExportLine()->text(), QString());
        QCOMPARE(driver.Durations(), QStringLiteral("450 450"));
        driver.PressUndo();
        QCOMPARE(driver.Durations(), QStringLiteral("200 200"));
        QCOMPARE(driver.Undo()->text(), QStringLiteral("Rückgängig: Neues Bild"));
    }
};

QTEST_MAIN(TypingRunsTest)
#include "test_typing_runs.moc"
