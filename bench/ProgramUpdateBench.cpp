// What writing the longest sequence into a board program costs: 10 000
// frames into a program of 10 000 blocks, each with its "Waitms" after it,
// a header before and a trailer after them. Prints rows of the table that
// bench/run heads.
//
//   bench_program_update ZELVAN [ROUNDS]   `zelvan --update-program` as a whole process, and the writer alone;
//                                          30 rounds by default
#include "LongSequence.h"
#include "Statistics.h"

#include "BoardProgram.h"
#include "ProgramUpdate.h"
#include "SequenceFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// `posix_spawn` takes the environment explicitly; passing `environ` gives the child the bench's
// own environment.
extern char** environ;

namespace {

// The whole-process row says "yes" only when the slowest of all rounds is below this.
constexpr double ProcessGoalMs = 200;

// Every failed setup or check ends the process with status 1 before a row for it is printed, so no
// half-measured row reaches the table.
[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench_program_update: %s\n", why.c_str());
    std::exit(1);
}

// The program as a person keeps it: its own lines around 10 000 blocks, all off.
std::string OldProgram()
{
    // The blocks come from the same 10 000-frame sequence, so their count matches the frames to be
    // written, each frame reset to a default `SequenceFrame`.
    Sequence old = LongSequence();
    for (SequenceFrame& frame : old.frames)
        frame = SequenceFrame{};
    // The header and trailer lines use CRLF like the blocks around them; they are lines the writer
    // has to leave in place while replacing the blocks.
    return "' Lauflicht\r\n$regfile = \"m8def.dat\"\r\nDim Leds(12) As Word\r\nDo\r\n" + SequenceProgramLines(old) +
           "Loop\r\nEnd\r\n";
}

void WriteFile(const QString& path, const std::string& bytes)
{
    QFile file(path);
    // A short write counts as a failure too, so a partly written program is never timed.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
        Fail("cannot write " + path.toStdString());
}

std::string ReadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail("cannot read " + path.toStdString());
    return file.readAll().toStdString();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2)
        Fail("usage: bench_program_update ZELVAN [ROUNDS]");
    const char* zelvan = argv[1];
    // A given count that is zero, negative or not a number becomes 1 round.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 30;

    QTemporaryDir folder;
    if (!folder.isValid())
        Fail("no temporary folder");
    const Sequence sequence = LongSequence();
    const QString sequencePath = folder.filePath(QStringLiteral("folge.LEDS"));
    // The child reads the frames from this file, while the writer-alone rounds use `sequence`
    // directly.
    if (!WriteSequenceFile(sequencePath, sequence).ok)
        Fail("cannot write the sequence");
    const QString programPath = folder.filePath(QStringLiteral("lauflicht.bas"));
    const std::string old = OldProgram();
    const std::string input = sequencePath.toStdString();
    const std::string program = programPath.toStdString();

    // The note of each run would fill the table's output.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // File descriptor 2 of each child is reopened on /dev/null, silencing its standard error but
    // not its standard output or exit status.
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    std::vector<double> samples;
    long peakKiB = 0;
    for (int round = 0; round < rounds; ++round) {
        // The old program is written back before every round, so each run updates the same input
        // rather than the previous round's output.
        WriteFile(programPath, old);
        const char* arguments[] = {zelvan, "--update-program", program.c_str(), input.c_str(), nullptr};
        // The time spans starting the process, its whole run and the wait for it.
        const auto start = std::chrono::steady_clock::now();
        pid_t child = 0;
        // `posix_spawn` does not search PATH, so ZELVAN must be given as a path.
        if (posix_spawn(&child, zelvan, &quiet, nullptr, const_cast<char**>(arguments), environ) != 0)
            Fail(std::string("cannot start ") + zelvan);
        int status = 0;
        rusage usage{};
        // `wait4` returns the child's own resource use; any abnormal end or nonzero exit fails the
        // bench.
        if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            Fail("zelvan --update-program failed");
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        // The peak reported is the largest over all rounds, in KiB as `ru_maxrss` gives it.
        peakKiB = std::max(peakKiB, usage.ru_maxrss);
    }
    posix_spawn_file_actions_destroy(&quiet);
    // Only the last round's file is checked: read back through the same export line, it has to
    // yield exactly the sequence's frames.
    const BoardProgram written = ReadBoardProgram(ReadFile(programPath), sequence.exportLine);
    if (!written.ok || written.frames != sequence.frames)
        Fail("the program written does not read back to the frames");
    const double worst = Percentile(samples, 1.0);
    std::printf("| `zelvan --update-program` of 10 000 frames into 10 000 blocks (%.0f KiB), the whole process: "
                "median / worst (%d runs); peak resident memory | %.0f / %.0f ms; %.1f MiB | | | | under %.0f ms | %s |\n",
                static_cast<double>(old.size()) / 1024.0, rounds, Median(samples), worst,
                static_cast<double>(peakKiB) / 1024.0, ProcessGoalMs, worst < ProcessGoalMs ? "yes" : "no");

    std::vector<double> alone;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        // Run in this process on the text in memory, with no file or process cost; a result not
        // marked `oneForOne` is refused as a failure too.
        const ProgramUpdate update = UpdateProgram(old, sequence.frames, sequence.exportLine);
        alone.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!update.ok || !update.oneForOne)
            Fail("the writer refused the program: " + update.message);
    }
    std::printf("| the writer alone on the same program: median / 99th percentile (%d rounds) | %.1f / %.1f ms "
                "| | | | | |\n",
                rounds, Median(alone), Percentile(alone, 0.99));
    return 0;
}
