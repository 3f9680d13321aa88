// What the export of the longest sequence costs. Prints rows of the table
// that bench/run heads.
//
//   bench_export formats [ROUNDS]          10 000 frames in each built-in format, compact and a template, 30 rounds by default
//   bench_export gif ZELVAN [ROUNDS] [SCALE]
//                                          `zelvan --gif` of 10 000 frames at 1× (or SCALE), the whole process,
//                                          5 rounds by default
//   bench_export dialog [REPETITIONS]      the export dialog opened on 10 000 frames, and LED clicks while it
//                                          shows the compact C header and its size, and while the preview of a
//                                          heavy template is made, 200 repetitions by default
#include "LongSequence.h"
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "CompactExport.h"
#include "export/PreviewThreads.h"
#include "ExportFormats.h"
#include "form/Form1.h"
#include "form/MainWindow.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "SequenceFile.h"
#include "TemplateExport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench_export: %s\n", why.c_str());
    std::exit(1);
}

double MillisecondsOf(const std::function<std::size_t()>& work, std::size_t& bytes)
{
    const auto start = std::chrono::steady_clock::now();
    bytes = work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void FormatRow(const char* name, int rounds, const std::function<std::size_t()>& work)
{
    std::vector<double> samples;
    std::size_t bytes = 0;
    for (int round = 0; round < rounds; ++round)
        samples.push_back(MillisecondsOf(work, bytes));
    const double p99 = Percentile(samples, 0.99);
    std::printf("| 10 000 frames exported as %s (%.0f KiB): median / 99th percentile (%d rounds) | %.1f / %.1f ms | | | "
                "| p99 under 50 ms | %s |\n",
                name, static_cast<double>(bytes) / 1024.0, rounds, Median(samples), p99, p99 < 50 ? "yes" : "no");
}

void Formats(int rounds)
{
    const Sequence sequence = LongSequence();
    for (const ExportFormatName& named : ExportFormatNames) {
        std::string name(1, '"');
        name.append(named.name).push_back('"');
        FormatRow(name.c_str(), rounds, [&] { return ExportText(named.format, sequence).size(); });
    }
    FormatRow("\"C-Array\" kompakt", rounds, [&] { return CompactExportText(sequence, false).size(); });
    // Every frame a picture of its own: the most distinct frames to find.
    Sequence distinct = sequence;
    for (std::size_t index = 0; index < distinct.frames.size(); ++index)
        for (std::size_t bit = 0; bit < 14; ++bit)
            distinct.frames[index].pattern[bit] = ((index >> bit) & 1u) != 0;
    FormatRow("\"Arduino\" kompakt, every frame a picture of its own", rounds,
              [&] { return CompactExportText(distinct, true).size(); });
    const ExportTemplate everything{{"// {count}"}, {"{n} {ms}: {words:hex} | {bytes} | {w1:bin}", "{lines}"}, {"// Ende"}};
    FormatRow("a template of every placeholder", rounds,
              [&] { return ExportWithTemplate(everything, sequence.frames).text.size(); });
}

// The whole process, start to exit, and its peak resident memory.
void Gif(const char* zelvan, int rounds, int scale)
{
    // Within 2 s at 1×, 15 s at 8×.
    const double budgetMs = scale == 1 ? 2000 : 15000;
    const std::string scaleText = std::to_string(scale);
    QTemporaryDir folder;
    if (!folder.isValid())
        Fail("no temporary folder");
    const QString sequencePath = folder.filePath(QStringLiteral("folge.LEDS"));
    if (!WriteSequenceFile(sequencePath, LongSequence()).ok)
        Fail("cannot write the sequence");
    const std::string input = sequencePath.toStdString();
    const std::string output = folder.filePath(QStringLiteral("folge.gif")).toStdString();
    std::vector<double> samples;
    long peakKiB = 0;
    for (int round = 0; round < rounds; ++round) {
        const char* arguments[] = {zelvan, "--gif", output.c_str(), "--scale", scaleText.c_str(), input.c_str(), nullptr};
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        if (posix_spawn(&child, zelvan, nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            Fail(std::string("cannot start ") + zelvan);
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("zelvan --gif failed");
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    const double worst = Percentile(samples, 1.0);
    std::printf("| `zelvan --gif` of 10 000 frames at %d×, the whole process: median / worst (%d runs); peak resident "
                "memory | %.0f / %.0f ms; %.1f MiB | | | | under %.0f s | %s |\n",
                scale, rounds, Median(samples), worst, static_cast<double>(peakKiB) / 1024.0, budgetMs / 1000,
                worst < budgetMs ? "yes" : "no");
}

class FailOnReport : public FailureReport {
public:
    void ReportFailure(const QString& message) override { Fail(message.toStdString()); }
};

template <typename Control>
Control& Named(QWidget& in, const char* name)
{
    auto* control = in.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        Fail(std::string("no control named ") + name);
    return *control;
}

// Milliseconds of processor time the window's thread has used, which a
// busy machine does not lengthen.
double ProcessorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The wall time and the window thread's processor time of one action.
struct Timed {
    std::vector<double> wall;
    std::vector<double> processor;

    template <typename Action>
    void Time(const Action& action)
    {
        QElapsedTimer timer;
        const double processorBefore = ProcessorMs();
        timer.start();
        action();
        wall.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        processor.push_back(ProcessorMs() - processorBefore);
    }
};

// A row against its goal, `limit` ms for the 99th percentile; without a
// limit, for comparison.
void DialogRow(const char* measure, const std::vector<double>& samples, double limit = 0)
{
    const double p99 = Percentile(samples, 0.99);
    const std::string goal = limit > 0 ? "99th percentile under " + std::to_string(static_cast<int>(limit)) + " ms"
                                       : "none, for comparison";
    std::printf("| %s: median / 99th percentile (%zu repetitions) | %.3f / %.3f ms | | | | %s | %s |\n", measure,
                samples.size(), Median(samples), p99, goal.c_str(), limit <= 0 ? "" : p99 < limit ? "yes" : "no");
}

void DialogRows(const char* measure, const Timed& timed, double limit = 0)
{
    DialogRow(measure, timed.wall, limit);
    std::printf("| %s: processor time of the window's thread, median / 99th percentile | %.3f / %.3f ms | | | | "
                "none, for comparison | |\n",
                measure, Median(timed.processor), Percentile(timed.processor, 0.99));
}

// The longest sequence with its own template of 50 times the program lines
// a frame: some 80 MB in all, of which the preview writes its first lines.
void Dialog(int argc, char* argv[], int repetitions)
{
    QApplication application(argc, argv);
    QTemporaryDir folder;
    if (!folder.isValid())
        Fail("no temporary folder");
    Sequence sequence = LongSequence();
    std::string fifty;
    for (int times = 0; times < 50; ++times)
        fifty += "{lines}";
    sequence.exportTemplate = ExportTemplate{{"' {count} Bilder"}, {fifty, "Waitms {ms}"}, {}};
    const QString path = folder.filePath(QStringLiteral("schwer.LEDS"));
    if (!WriteSequenceFile(path, sequence).ok)
        Fail("cannot write the sequence");

    ScriptedDialog dialog;
    FailOnReport report;
    MainWindow window(dialog, report);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail("the window was not shown");
    window.Form().LoadFile(path);
    QCoreApplication::processEvents();
    QAction& open = Named<QAction>(window, "Export");

    // From Ctrl+E's action until the dialog is shown with its controls; its
    // first preview is then under way.
    Timed openings;
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        openings.Time([&] {
            open.trigger();
            QCoreApplication::processEvents();
        });
        auto* shown = window.findChild<QDialog*>(QStringLiteral("ExportDialog"));
        if (shown == nullptr || !shown->isVisible())
            Fail("the export dialog did not open");
        QTest::mouseClick(&Named<QPushButton>(*shown, "CloseExport"), Qt::LeftButton);
        QCoreApplication::processEvents();
        PreviewThreads().waitForDone();
    }
    DialogRows("export dialog opened on 10 000 frames (Ctrl+E until shown, its preview under way)", openings, 16);

    auto& grid = Named<LedGrid>(window, "LedGrid");
    // A click on the LED of `repetition`, until its events are done.
    const auto click = [&](Timed& timed, int repetition) {
        const int led = repetition % LedCount + 1;
        const bool before = grid.Toggle(led)->isChecked();
        timed.Time([&] {
            QTest::mouseClick(&grid, Qt::LeftButton, {}, grid.Toggle(led)->Place().center());
            QCoreApplication::processEvents();
        });
        if (grid.Toggle(led)->isChecked() == before)
            Fail("an LED click did not switch its LED");
    };
    Timed alone;
    for (int repetition = 0; repetition < repetitions; ++repetition)
        click(alone, repetition);
    DialogRows("LED click on 10 000 frames, the export dialog closed, until its events are done", alone, 2);

    open.trigger();
    QCoreApplication::processEvents();
    auto& exportDialog = Named<QDialog>(window, "ExportDialog");
    auto& format = Named<QComboBox>(exportDialog, "ExportFormat");
    // The compact header's size line finds the distinct frames at each change.
    format.setCurrentIndex(format.findText(QStringLiteral("C-Array")));
    Named<QCheckBox>(exportDialog, "ExportCompact").setChecked(true);
    PreviewThreads().waitForDone();
    QCoreApplication::processEvents();
    Timed compact;
    for (int repetition = 0; repetition < repetitions; ++repetition)
        click(compact, repetition);
    DialogRows("LED click on 10 000 frames, the dialog showing \"C-Array\" kompakt and its size on the board, until "
               "its events are done",
               compact, 2);
    PreviewThreads().waitForDone();
    QCoreApplication::processEvents();
    format.setCurrentIndex(format.findText(QStringLiteral("Vorlage der Folge")));
    auto& preview = Named<QPlainTextEdit>(exportDialog, "ExportPreview");
    // Each click asks for a new preview of the heavy template before the
    // last is shown; what of them arrives between clicks counts in the click.
    Timed clicks;
    for (int repetition = 0; repetition < repetitions; ++repetition)
        click(clicks, repetition);
    DialogRows("LED click while the dialog's preview of a template of 50 times the program lines on 10 000 frames "
               "is made, until its events are done",
               clicks, 2);
    PreviewThreads().waitForDone();
    QCoreApplication::processEvents();
    if (!preview.toPlainText().endsWith(QStringLiteral("… (nur die ersten 1.000 Zeilen)")))
        Fail("the preview did not show the start of the export");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "dialog") == 0) {
        Dialog(argc, argv, argc > 2 ? std::max(1, std::atoi(argv[2])) : 200);
        return 0;
    }
    if (argc >= 2 && std::strcmp(argv[1], "formats") == 0) {
        Formats(argc > 2 ? std::max(1, std::atoi(argv[2])) : 30);
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "gif") == 0) {
        Gif(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 5, argc > 4 ? std::clamp(std::atoi(argv[4]), 1, 8) : 1);
        return 0;
    }
    Fail("usage: bench_export formats [ROUNDS] | gif ZELVAN [ROUNDS] [SCALE] | dialog [REPETITIONS]");
}
