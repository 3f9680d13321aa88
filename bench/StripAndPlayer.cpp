// The strip of the sequence window scrolled from its first frame of 10 000
// to its last and back; and, with --play, the lateness of each frame's start
// while 200 frames of 20 ms play, from its deadline to the board picture's
// paint. Prints rows of the table that bench/run heads.
//
//   bench_strip_and_player [REPETITIONS]     100 by default
//   bench_strip_and_player --play            on a real display (Xvfb)
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "form/Form1.h"
#include "form/MainWindow.h"
#include "PlayClock.h"
#include "Sequence.h"
#include "SequenceFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

namespace {

constexpr int ScrollGoalMs = 2;
constexpr int LatenessGoalMs = 4;
constexpr int PlayedFrames = 200;
constexpr int PlayedFrameMs = 20;

[[noreturn]] void Fail(const char* why)
{
    std::fprintf(stderr, "bench_strip_and_player: %s\n", why);
    std::exit(1);
}

// Frame k lights a pattern of its own, so that every switch repaints.
Sequence Frames(std::size_t count, int durationMs)
{
    Sequence sequence;
    sequence.frames.clear();
    for (std::size_t index = 0; index < count; ++index) {
        SequenceFrame frame;
        for (int led = 0; led < LedCount; ++led)
            frame.pattern[led] = (index * 7 + static_cast<std::size_t>(led) * 13) % 5 < 2;
        frame.durationMs = durationMs;
        sequence.frames.push_back(frame);
    }
    return sequence;
}

// The window with the sequence in the file opened, as a person opening it
// finds it: the sequence's controls shown in the dock.
QWidget& Open(MainWindow& window, const QString& path)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail("the window was not shown");
    window.Form().LoadFile(path);
    QCoreApplication::processEvents();
    auto* sequence = window.findChild<QWidget*>(QStringLiteral("SequenceWindow"));
    if (sequence == nullptr || !sequence->isVisible())
        Fail("the sequence was not shown");
    return *sequence;
}

std::vector<double> Timed(int repetitions, const std::function<void(int)>& run)
{
    std::vector<double> milliseconds;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        run(repetition);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    return milliseconds;
}

void Row(const char* caption, int repetitions, const std::vector<double>& milliseconds, int goalMs)
{
    const double p99 = Percentile(milliseconds, 0.99);
    std::printf("| %s: median / 99th percentile (%d repetitions) | %.3f / %.3f ms | | | | 99th percentile under %d ms "
                "| %s |\n",
                caption, repetitions, Median(milliseconds), p99, goalMs, p99 < goalMs ? "yes" : "no");
}

int Scroll(int repetitions)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("lang.LEDS"));
    if (!WriteSequenceFile(path, Frames(SequenceMaxFrames, FrameDefaultDurationMs)).ok)
        Fail("the long sequence could not be written");
    ScriptedDialog dialog;
    RecordedFailures report;
    MainWindow window(dialog, report);
    auto* strip = Open(window, path).findChild<QListView*>(QStringLiteral("FrameStrip"));
    if (strip == nullptr)
        Fail("no frame strip");
    strip->setFocus();

    const auto key = [strip](Qt::Key pressed) {
        QTest::keyClick(strip, pressed);
        QCoreApplication::processEvents();
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp)
        key(warmUp % 2 == 0 ? Qt::Key_End : Qt::Key_Home);
    Row("strip scrolled from first to last of 10 000 frames and back (End, Home), until repainted", repetitions,
        Timed(repetitions, [&](int repetition) { key(repetition % 2 == 0 ? Qt::Key_End : Qt::Key_Home); }),
        ScrollGoalMs);
    if (strip->currentIndex().row() != 0 && strip->currentIndex().row() != int(SequenceMaxFrames) - 1)
        Fail("the strip did not follow the keys");
    return 0;
}

// The system's steady clock, noting each alarm's time.
class NotingClock : public PlayClock {
public:
    qint64 NowMs() const override { return steady_.NowMs(); }
    void WakeAt(qint64 ms, std::function<void()> wake) override
    {
        deadlines.push_back(ms);
        steady_.WakeAt(ms, std::move(wake));
    }
    void CancelWake() override { steady_.CancelWake(); }

    std::vector<qint64> deadlines;

private:
    SteadyPlayClock steady_;
};

// The first paint of the board picture after each deadline, in the clock's time.
class PaintTimes : public QObject {
public:
    PaintTimes(const NotingClock& clock, QWidget& picture) : clock_(clock) { picture.installEventFilter(this); }

    std::vector<double> times;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            times.push_back(static_cast<double>(clock_.NowMs()));
        return false;
    }

private:
    const NotingClock& clock_;
};

int Play()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kurz.LEDS"));
    if (!WriteSequenceFile(path, Frames(PlayedFrames, PlayedFrameMs)).ok)
        Fail("the sequence could not be written");
    ScriptedDialog dialog;
    RecordedFailures report;
    NotingClock clock;
    MainWindow window(dialog, report, clock);
    Open(window, path);
    auto* picture = window.findChild<QWidget*>(QStringLiteral("Image1"));
    if (picture == nullptr)
        Fail("no board picture");
    window.activateWindow();
    QTest::qWait(200);
    PaintTimes paints(clock, *picture);
    QTest::keyClick(&window, Qt::Key_F5);
    QElapsedTimer waited;
    waited.start();
    while (clock.deadlines.size() < PlayedFrames - 1 && waited.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    QTest::qWait(100);
    if (clock.deadlines.size() < PlayedFrames - 1)
        Fail("the sequence did not play to its end");

    // Frame k + 1 is due at deadline k: its lateness is from there to the
    // first paint of the picture at or after it.
    // The alarm at the end of the last frame only stops the playing.
    clock.deadlines.resize(PlayedFrames - 1);
    std::vector<double> lateness;
    for (qint64 deadline : clock.deadlines) {
        const auto paint = std::lower_bound(paints.times.begin(), paints.times.end(), static_cast<double>(deadline));
        if (paint == paints.times.end())
            Fail("a frame was never painted");
        lateness.push_back(*paint - static_cast<double>(deadline));
    }
    const auto meanOf = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (std::size_t at = from; at < to; ++at)
            sum += lateness[at];
        return sum / static_cast<double>(to - from);
    };
    const double median = Median(lateness);
    const double worst = *std::max_element(lateness.begin(), lateness.end());
    const std::size_t tenth = lateness.size() / 10;
    const double first = meanOf(0, tenth);
    const double last = meanOf(lateness.size() - tenth, lateness.size());
    std::printf("| lateness of frame starts, %d frames of %d ms (Xvfb), deadline to paint: median / worst; mean of "
                "the first and the last tenth | %.1f / %.1f ms; %.1f, %.1f ms | | | | every frame under %d ms late, "
                "no drift | %s |\n",
                PlayedFrames, PlayedFrameMs, median, worst, first, last, LatenessGoalMs,
                worst < LatenessGoalMs && last <= first + 1.0 ? "yes" : "no");
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "--play") == 0)
        return Play();
    return Scroll(argc > 1 ? std::max(1, std::atoi(argv[1])) : 100);
}
