// What the export of the longest sequence costs. Prints rows of the table
// that bench/run heads.
//
//   bench_export formats [ROUNDS]          10 000 frames in each built-in format and a template, 30 rounds by default
//   bench_export gif ZELVAN [ROUNDS]       `zelvan --gif` of 10 000 frames at 1×, the whole process, 5 rounds by default
#include "LongSequence.h"
#include "Statistics.h"

#include "ExportFormats.h"
#include "SequenceFile.h"
#include "TemplateExport.h"

#include <QTemporaryDir>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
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
    const ExportTemplate everything{{"// {count}"}, {"{n} {ms}: {words:hex} | {bytes} | {w1:bin}", "{lines}"}, {"// Ende"}};
    FormatRow("a template of every placeholder", rounds,
              [&] { return ExportWithTemplate(everything, sequence.frames).text.size(); });
}

// The whole process, start to exit, and its peak resident memory.
void Gif(const char* zelvan, int rounds)
{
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
        const char* arguments[] = {zelvan, "--gif", output.c_str(), "--scale", "1", input.c_str(), nullptr};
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
    std::printf("| `zelvan --gif` of 10 000 frames at 1×, the whole process: median / worst (%d runs); peak resident "
                "memory | %.0f / %.0f ms; %.1f MiB | | | | under 2 s | %s |\n",
                rounds, Median(samples), worst, static_cast<double>(peakKiB) / 1024.0, worst < 2000 ? "yes" : "no");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc >= 2 && std::strcmp(argv[1], "formats") == 0) {
        Formats(argc > 2 ? std::max(1, std::atoi(argv[2])) : 30);
        return 0;
    }
    if (argc >= 3 && std::strcmp(argv[1], "gif") == 0) {
        Gif(argv[2], argc > 3 ? std::max(1, std::atoi(argv[3])) : 5);
        return 0;
    }
    Fail("usage: bench_export formats [ROUNDS] | gif ZELVAN [ROUNDS]");
}
