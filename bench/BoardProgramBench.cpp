// What reading the longest board program costs: the program lines of 10 000
// frames, each with its "Waitms" after it, read back into frames. Prints a
// row of the table that bench/run heads.
//
//   bench_board_program [ROUNDS]     30 by default
#include "LongSequence.h"
#include "Statistics.h"

#include "BoardProgram.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double GoalMs = 50;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench_board_program: %s\n", why.c_str());
    std::exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const Sequence sequence = LongSequence();
    const std::string program = SequenceProgramLines(sequence);

    std::vector<double> samples;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        const BoardProgram read = ReadBoardProgram(program, sequence.exportLine);
        samples.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!read.ok || read.frames != sequence.frames)
            Fail("the program does not read back to its frames: " + read.message);
    }
    const double p99 = Percentile(samples, 0.99);
    std::printf("| board program of 10 000 frames (%.0f KiB) read into frames: median / 99th percentile (%d rounds) "
                "| %.1f / %.1f ms | | | | p99 under %.0f ms | %s |\n",
                static_cast<double>(program.size()) / 1024.0, rounds, Median(samples), p99, GoalMs,
                p99 < GoalMs ? "yes" : "no");
    return 0;
}
