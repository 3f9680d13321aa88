// Runs three start-up programs in turn, A T B A T B ..., and prints for each
// the median wall time from process start to exit, the median processor time
// and the median peak resident memory, with the ratio of A to B, as rows of
// the table that bench/run heads: measure | A | T | B | ratio | goal | met.
// T, shown with its own ratio to B, is for comparison: the window with text
// only, the floor of any window that shows text.
//
//   bench_startup_runner ROUNDS PROGRAM_A PROGRAM_T PROGRAM_B DISPLAY [COMMAND ARGUMENT...]
//
// DISPLAY names where the windows were shown, for the measure column. A
// COMMAND (a whole process, such as printing a file's program lines) is run
// in the same turns, A T B C ..., and given one row of its median wall time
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

// How far the window may stay above the bare one, in time and in memory.
// Goals against the window with text only, the floor of any window that
// shows text: its time and its memory.
constexpr double TimeGoalRatio = 1.10;
constexpr double MemoryGoalRatio = 1.08;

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

// `goalRatio` 0: none.
void PrintRow(const std::string& measure, const char* unit, double a, double t, double b, double goalRatio)
{
    std::printf("| %s | %.1f %s | %.1f %s (%.2f) | %.1f %s | %.2f | ", measure.c_str(), a, unit, t, unit, t / b, b, unit,
                a / b);
    if (goalRatio > 0)
        std::printf("at most %.2f × the window with text only (now %.2f) | %s |\n", goalRatio, a / t,
                    a / t <= goalRatio ? "yes" : "no");
    else
        std::printf("none, for comparison | |\n");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 6 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM_A PROGRAM_T PROGRAM_B DISPLAY [COMMAND ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    // Each an argument list for execv, ended by a null pointer.
    std::vector<std::vector<char*>> commands{{argv[2], nullptr}, {argv[3], nullptr}, {argv[4], nullptr}};
    if (argc > 6)
        commands.emplace_back(argv + 6, argv + argc + 1);
    const std::string runs = " (" + std::string(argv[5]) + ", median of " + std::to_string(rounds) + " runs)";

    for (const std::vector<char*>& command : commands)
        RunOnce(command);
    std::vector<std::vector<Run>> runsOf(commands.size());
    for (int round = 0; round < rounds; ++round)
        for (std::size_t at = 0; at < commands.size(); ++at)
            runsOf[at].push_back(RunOnce(commands[at]));
    const Summary a = Summarise(runsOf[0]);
    const Summary t = Summarise(runsOf[1]);
    const Summary b = Summarise(runsOf[2]);

    PrintRow("start-up: process start to first paint" + runs, "ms", a.medianMilliseconds, t.medianMilliseconds,
             b.medianMilliseconds, TimeGoalRatio);
    PrintRow("start-up: processor time, user + system" + runs, "ms", a.medianCpuMilliseconds,
             t.medianCpuMilliseconds, b.medianCpuMilliseconds, 0);
    PrintRow("peak resident memory" + runs, "MiB", a.medianPeakMebibytes, t.medianPeakMebibytes,
             b.medianPeakMebibytes, MemoryGoalRatio);
    if (commands.size() > 3) {
        const Summary c = Summarise(runsOf[3]);
        // The command by its file names only, so the row reads the same on every machine.
        std::string shown = "`";
        for (int at = 6; at < argc; ++at) {
            const std::string argument = argv[at];
            if (at > 6)
                shown += ' ';
            shown.append(argument, argument.rfind('/') + 1);
        }
        shown += "`";
        std::printf("| %s, the whole process: start to exit / peak resident memory%s | %.1f ms / %.1f MiB | | "
                    "%.1f ms / %.1f MiB (window start-up) | %.2f / %.2f | none, for comparison | |\n",
                    shown.c_str(), runs.c_str(), c.medianMilliseconds, c.medianPeakMebibytes, b.medianMilliseconds,
                    b.medianPeakMebibytes, c.medianMilliseconds / b.medianMilliseconds,
                    c.medianPeakMebibytes / b.medianPeakMebibytes);
    }
    return 0;
}
