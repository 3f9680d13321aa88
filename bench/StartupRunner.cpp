// Runs four start-up programs in turn, A F T B A F T B ..., and prints for
// each the median wall time from process start to exit, the median processor
// time and the median peak resident memory, as rows of the table that
// bench/run heads: measure | A | F (ratio to B) | T (ratio to B) | B | goal |
// met. F is the floor that A is judged by: a main window of the same text
// with a menu bar and a hidden dock. T, the window with text only, and B, the
// bare window, are for comparison.
//
//   bench_startup_runner ROUNDS PROGRAM_A PROGRAM_F PROGRAM_T PROGRAM_B DISPLAY [COMMAND ARGUMENT...]
//
// DISPLAY names where the windows were shown, for the measure column. A
// COMMAND (a whole process, such as printing a file's program lines) is run
// in the same turns, A F T B C ..., and given one row of its median wall time
// and peak memory beside B's.
// Taking the programs in turn keeps a slow phase of the machine from landing
// on one of them only. Each program runs once untimed first, so all start
// with warm caches.
#include "Statistics.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How far the window may stay above its floor, in time and in memory, and
// the time to its first paint that a person does not wait for even on a
// board ten times slower than the machine measured.
constexpr double TimeGoalRatio = 1.10;
constexpr double MemoryGoalRatio = 1.06;
constexpr double TimeGoalMilliseconds = 100;

struct Run {
    double milliseconds;
    // User and system time together: what the run cost the processor, which
    // other work on the machine disturbs far less than the wall time.
    double cpuMilliseconds;
    double peakMebibytes;
};

double Now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Exits the runner when the program cannot be started or fails: a run that
// did not reach its first paint measures nothing.
Run RunOnce(const std::vector<char*>& command)
{
    const char* program = command.front();
    const double start = Now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        std::exit(1);
    }
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        execv(program, command.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double end = Now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not finish cleanly (status %d)\n", program, status);
        std::exit(1);
    }
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return {end - start, milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime), usage.ru_maxrss / 1024.0};
}

struct Summary {
    double medianMilliseconds;
    double medianCpuMilliseconds;
    double medianPeakMebibytes;
};

Summary Summarise(const std::vector<Run>& runs)
{
    std::vector<double> times;
    std::vector<double> cpuTimes;
    std::vector<double> peaks;
    for (const Run& run : runs) {
        times.push_back(run.milliseconds);
        cpuTimes.push_back(run.cpuMilliseconds);
        peaks.push_back(run.peakMebibytes);
    }
    return {Median(times), Median(cpuTimes), Median(peaks)};
}

// `goalRatio` 0: none; `goalAbsolute` 0: none beside the ratio.
void PrintRow(const std::string& measure, const char* unit, double a, double f, double t, double b, double goalRatio,
              double goalAbsolute = 0)
{
    std::printf("| %s | %.1f %s (%.2f) | %.1f %s (%.2f) | %.1f %s (%.2f) | %.1f %s | ", measure.c_str(), a, unit, a / b,
                f, unit, f / b, t, unit, t / b, b, unit);
    if (goalRatio <= 0) {
        std::printf("none, for comparison | |\n");
        return;
    }
    const bool met = a / f <= goalRatio && (goalAbsolute <= 0 || a < goalAbsolute);
    if (goalAbsolute > 0)
        std::printf("under %.0f %s and ", goalAbsolute, unit);
    std::printf("at most %.2f × the floor (now %.2f) | %s |\n", goalRatio, a / f, met ? "yes" : "no");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 7 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM_A PROGRAM_F PROGRAM_T PROGRAM_B DISPLAY [COMMAND ARGUMENT...]\n",
                     argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    // Each an argument list for execv, ended by a null pointer.
    std::vector<std::vector<char*>> commands{
        {argv[2], nullptr}, {argv[3], nullptr}, {argv[4], nullptr}, {argv[5], nullptr}};
    constexpr int CommandAt = 7;
    if (argc > CommandAt)
        commands.emplace_back(argv + CommandAt, argv + argc + 1);
    const std::string runs = " (" + std::string(argv[6]) + ", median of " + std::to_string(rounds) + " runs)";

    for (const std::vector<char*>& command : commands)
        RunOnce(command);
    std::vector<std::vector<Run>> runsOf(commands.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t at = 0; at < commands.size(); ++at)
            runsOf[at].push_back(RunOnce(commands[at]));
    const Summary a = Summarise(runsOf[0]);
    const Summary f = Summarise(runsOf[1]);
    const Summary t = Summarise(runsOf[2]);
    const Summary b = Summarise(runsOf[3]);

    PrintRow("start-up: process start to first paint" + runs, "ms", a.medianMilliseconds, f.medianMilliseconds,
             t.medianMilliseconds, b.medianMilliseconds, TimeGoalRatio, TimeGoalMilliseconds);
    PrintRow("start-up: processor time, user + system" + runs, "ms", a.medianCpuMilliseconds,
             f.medianCpuMilliseconds, t.medianCpuMilliseconds, b.medianCpuMilliseconds, 0);
    PrintRow("peak resident memory" + runs, "MiB", a.medianPeakMebibytes, f.medianPeakMebibytes,
             t.medianPeakMebibytes, b.medianPeakMebibytes, MemoryGoalRatio);
    if (commands.size() > 4) {
        const Summary c = Summarise(runsOf[4]);
        // The command by its file names only, so the row reads the same on every machine.
        std::string shown = "`";
        for (int at = CommandAt; at < argc; ++at) {
            const std::string argument = argv[at];
            if (at > CommandAt)
                shown += ' ';
            shown.append(argument, argument.rfind('/') + 1);
        }
        shown += "`";
        std::printf("| %s, the whole process: start to exit / peak resident memory%s | %.1f ms / %.1f MiB "
                    "(%.2f / %.2f) | | | %.1f ms / %.1f MiB (window start-up) | none, for comparison | |\n",
                    shown.c_str(), runs.c_str(), c.medianMilliseconds, c.medianPeakMebibytes,
                    c.medianMilliseconds / b.medianMilliseconds, c.medianPeakMebibytes / b.medianPeakMebibytes,
                    b.medianMilliseconds, b.medianPeakMebibytes);
    }
    return 0;
}
