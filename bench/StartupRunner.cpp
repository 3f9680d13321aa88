// Runs two start-up programs in turn, A B A B ..., and prints for each the
// median wall time from process start to exit, the median processor time and
// the median peak resident memory, with the ratios of A to B, as rows of the
// table that bench/run heads: measure | A | B | ratio | goal | met.
//
//   bench_startup_runner ROUNDS PROGRAM_A PROGRAM_B DISPLAY
//
// DISPLAY names where the windows were shown, for the measure column.
// Alternating the two keeps a slow phase of the machine from landing on one
// of them only. Each program runs once untimed first, so both start with warm
// caches.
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
constexpr double GoalRatio = 1.15;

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
Run RunOnce(const char* program)
{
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
        execl(program, program, static_cast<char*>(nullptr));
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

void PrintRow(const std::string& measure, const char* unit, double a, double b, bool hasGoal)
{
    const double ratio = a / b;
    std::printf("| %s | %.1f %s | %.1f %s | %.2f | ", measure.c_str(), a, unit, b, unit, ratio);
    if (hasGoal)
        std::printf("ratio at most %.2f | %s |\n", GoalRatio, ratio <= GoalRatio ? "yes" : "no");
    else
        std::printf("none, for comparison | |\n");
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 5 || std::atoi(argv[1]) < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM_A PROGRAM_B DISPLAY\n", argv[0]);
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    const char* programA = argv[2];
    const char* programB = argv[3];
    const std::string runs = " (" + std::string(argv[4]) + ", median of " + std::to_string(rounds) + " runs)";

    RunOnce(programA);
    RunOnce(programB);
    std::vector<Run> runsA;
    std::vector<Run> runsB;
    for (int round = 0; round < rounds; ++round) {
        runsA.push_back(RunOnce(programA));
        runsB.push_back(RunOnce(programB));
    }
    const Summary a = Summarise(runsA);
    const Summary b = Summarise(runsB);

    PrintRow("start-up: process start to first paint" + runs, "ms", a.medianMilliseconds, b.medianMilliseconds, true);
    PrintRow("start-up: processor time, user + system" + runs, "ms", a.medianCpuMilliseconds,
             b.medianCpuMilliseconds, false);
    PrintRow("peak resident memory" + runs, "MiB", a.medianPeakMebibytes, b.medianPeakMebibytes, true);
    return 0;
}
