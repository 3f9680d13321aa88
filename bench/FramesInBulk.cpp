// Frames in bulk on the largest sequence: 10 000 frames all chosen by
// Ctrl+A and reversed, 5 000 deleted, 10 000 copied, and 9 999 pasted into
// a sequence of one frame (a sequence holds 10 000 at most); each from its
// key or button until the strip and the main window have repainted. Then
// the memory the reverse's undo step holds, against the frames it
// reversed. Prints one row a measure, as the rows of the table bench/run
// heads.
//
//   bench_frames_in_bulk [REPETITIONS]     at least 100, the default

#include "ActivateWindow.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "form/Form1.h"
#include "PatternDocument.h"
#include "SequenceFile.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// Floor on repetitions: a smaller argument, or one that is not a number (std::atoi gives 0), is
// raised to this by std::max in main.
constexpr int LeastRepetitions = 100;

// Any broken precondition ends the whole run with exit status 1 and a message on stderr, so no
// table row is printed from a half-done measurement.
[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_frames_in_bulk: %s\n", why);
    std::exit(1);
}

// Given to the window as its failure report, so any failure the window reports ends the benchmark
// at once instead of being measured past.
class FailOnReport : public FailureReport {
public:
    void ReportFailure(const QString& message) override { Fail(qPrintable(message)); }
};

// Frames that differ from their neighbours, so each one shown repaints.
Sequence Frames(std::size_t count)
{
    Sequence sequence;
    sequence.frames.resize(count);
    // LED led of frame f is lit when (f + led) % 3 == 0, so each frame is its neighbour shifted by
    // one LED: frame 0 lights LEDs 0, 3, 6…, frame 1 lights 2, 5, 8….
    for (std::size_t frame = 0; frame < count; ++frame) {
        for (int led = 0; led < LedCount; ++led)
            sequence.frames[frame].pattern[led] = (frame + static_cast<std::size_t>(led)) % 3 == 0;
        // Durations cycle over 100 values from FrameMinDurationMs up; frame 150 gets
        // FrameMinDurationMs + 50.
        sequence.frames[frame].durationMs = FrameMinDurationMs + int(frame % 100);
    }
    return sequence;
}

// The events queued by the action, the repaints of strip and window included, are processed inside
// the timed span; nanoseconds are turned into milliseconds.
double Timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void Row(const char* measure, const std::vector<double>& samples, const char* goal, double limit)
{
    // Only the 99th percentile is held against the limit, strictly below it for "yes"; the median
    // is printed beside it.
    const double p99 = Percentile(samples, 0.99);
    std::printf("| %s: median / 99th percentile (%zu repetitions) | %.3f / %.3f ms | | | | %s | %s |\n", measure,
                samples.size(), Median(samples), p99, goal, p99 < limit ? "yes" : "no");
}

// The window showing the sequence of `path`, its strip with the keyboard.
struct Shown {
    // Declared before window, so dialog and report are built before Form1 takes them and destroyed
    // after it.
    ScriptedDialog dialog;
    FailOnReport report;
    Form1 window{dialog, report};
    QListView* strip = nullptr;
    QWidget* sequence = nullptr;

    // Order matters: the window is exposed and the file loaded, and pending events run, before
    // findChild looks for the strip and sequence window.
    explicit Shown(const QString& path)
    {
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            Fail("the window was not shown");
        window.LoadFile(path);
        QCoreApplication::processEvents();
        strip = window.findChild<QListView*>(QStringLiteral("FrameStrip"));
        sequence = window.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
        if (strip == nullptr || sequence == nullptr)
            Fail("the sequence window does not show the file");
        // Activating the sequence window and then focusing the strip makes the later key clicks
        // reach the strip.
        Activate(*sequence);
        strip->setFocus();
    }

    int Rows() const { return strip->model()->rowCount(); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) const
    {
        QTest::keyClick(strip, key, modifiers);
    }
    void ClickFrame(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        const QModelIndex frame = strip->model()->index(row, 0);
        // scrollTo comes first because visualRect of a row outside the viewport lies off screen,
        // where the click would miss it.
        strip->scrollTo(frame);
        QTest::mouseClick(strip->viewport(), Qt::LeftButton, modifiers, strip->visualRect(frame).center());
    }
    void Click(const char* name) const
    {
        QTest::mouseClick(sequence->findChild<QAbstractButton*>(QString::fromLatin1(name)), Qt::LeftButton);
    }
};

// The heap the reverse of every frame of a document leaves behind: its
// undo step.
double ReverseStepBytes(const QString& path)
{
    // A document without any window, so only the document's own allocations fall between the two
    // mallinfo2 readings.
    PatternDocument document;
    if (!document.LoadSequence(path).isEmpty())
        Fail("the document cannot read the sequence");
    std::vector<std::size_t> all(document.Frames().frames.size());
    for (std::size_t frame = 0; frame < all.size(); ++frame)
        all[frame] = frame;
    document.Choose(all, 0);
    // uordblks counts the bytes malloc has handed out, so the difference is what ReverseFrames
    // allocated and still holds, its undo step included.
    const std::size_t before = mallinfo2().uordblks;
    if (!document.ReverseFrames().isEmpty())
        Fail("the reverse was refused");
    return static_cast<double>(mallinfo2().uordblks - before);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repetitions = argc > 1 ? std::max(LeastRepetitions, std::atoi(argv[1])) : LeastRepetitions;
    QTemporaryDir folder;
    const QString full = folder.filePath(QStringLiteral("voll.LEDS"));
    const QString one = folder.filePath(QStringLiteral("eins.LEDS"));
    if (!WriteSequenceFile(full, Frames(SequenceMaxFrames)).ok || !WriteSequenceFile(one, Frames(1)).ok)
        Fail("cannot write the sequence files");

    std::vector<double> chooseAll;
    std::vector<double> reverse;
    std::vector<double> remove;
    std::vector<double> copy;
    std::vector<double> paste;
    {
        Shown from(full);
        Shown to(one);
        // Each repetition undoes what it changed (reverse, delete, paste each followed by Ctrl+Z),
        // so every repetition starts from 10 000 frames in one window and 1 in the other.
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            Activate(*from.sequence);
            from.strip->setFocus();
            from.ClickFrame(0);
            chooseAll.push_back(Timed([&] { from.Key(Qt::Key_A); }));
            reverse.push_back(Timed([&] { from.Click("ReverseFrames"); }));
            from.Key(Qt::Key_Z);
            copy.push_back(Timed([&] { from.Key(Qt::Key_C); }));
            // A click on row 0 and a Shift+click on row 4999 choose rows 0 to 4999, 5 000 frames,
            // leaving 10 000 − 5 000 = 5 000, as checked below.
            from.ClickFrame(0);
            from.ClickFrame(4999, Qt::ShiftModifier);
            remove.push_back(Timed([&] { from.Key(Qt::Key_Delete, Qt::NoModifier); }));
            if (from.Rows() != int(SequenceMaxFrames) - 5000)
                Fail("the 5 000 frames were not deleted");
            from.Key(Qt::Key_Z);

            // The clipboard with the 9 999 frames after the first.
            from.ClickFrame(1);
            // After the undo the strip has 10 000 rows again, so rows 1 to 9 999 are chosen: 9 999
            // frames.
            from.ClickFrame(from.Rows() - 1, Qt::ShiftModifier);
            from.Key(Qt::Key_C);
            Activate(*to.sequence);
            to.strip->setFocus();
            paste.push_back(Timed([&] { to.Key(Qt::Key_V); }));
            // One frame plus 9 999 pasted gives 10 000, exactly the most a sequence holds.
            if (to.Rows() != int(SequenceMaxFrames))
                Fail("the 9 999 frames were not pasted");
            to.Key(Qt::Key_Z);
        }
    }

    Row("choose all 10 000 frames (Ctrl+A in the strip)", chooseAll, "99th percentile under 50 ms", 50);
    Row("reverse 10 000 chosen frames (\"Umkehren\")", reverse, "99th percentile under 50 ms", 50);
    Row("delete 5 000 chosen frames of 10 000 (Delete)", remove, "99th percentile under 50 ms", 50);
    Row("copy 10 000 chosen frames (Ctrl+C)", copy, "99th percentile under 50 ms", 50);
    Row("paste 9 999 frames into a sequence of one (Ctrl+V)", paste, "99th percentile under 50 ms", 50);

    // Taken after the block above has closed both windows.
    const double stepBytes = ReverseStepBytes(full);
    // Only the frames' own size, count times sizeof(SequenceFrame), is the yardstick: the row says
    // "yes" when the step holds at most 1.2 times that.
    const double framesBytes = static_cast<double>(SequenceMaxFrames * sizeof(SequenceFrame));
    std::printf("| undo step of reversing 10 000 frames, against the %.0f KiB of those frames | %.0f KiB (%.2f ×) "
                "| | | | at most 1.2 × | %s |\n",
                framesBytes / 1024, stepBytes / 1024, stepBytes / framesBytes,
                stepBytes <= 1.2 * framesBytes ? "yes" : "no");
    return 0;
}
