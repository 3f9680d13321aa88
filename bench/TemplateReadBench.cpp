// What reading back the longest export costs: the 10 000 frames written in
// each built-in format, then read back into frames through the format's
// templates. Prints a row of the table that bench/run heads for each.
//
//   bench_template_read [ROUNDS]     30 by default
#include "LongSequence.h"
#include "Statistics.h"

#include "ExportFormats.h"
#include "TemplateReadBack.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr double GoalMs = 50;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "bench_template_read: %s\n", why.c_str());
    std::exit(1);
}

} // namespace

int main(int argc, char* argv[])
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    const Sequence sequence = LongSequence();
    for (const ExportFormatName& named : ExportFormatNames) {
        const std::string text = ExportText(named.format, sequence);
        const std::vector<ExportTemplate> chain = BuiltInTemplates(named.format, sequence.exportLine);
        std::vector<double> samples;
        for (int round = 0; round < rounds; ++round) {
            const auto start = std::chrono::steady_clock::now();
            const TemplateReading read = ReadBackWithTemplates(chain, text);
            samples.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (!read.ok || read.frames != sequence.frames)
                Fail(std::string(named.name) + " does not read back to its frames: " + TemplateReadingText(read));
        }
        const double p99 = Percentile(samples, 0.99);
        std::printf("| export \"%s\" of 10 000 frames (%.0f KiB) read back into frames: median / 99th percentile "
                    "(%d rounds) | %.1f / %.1f ms | | | | p99 under %.0f ms | %s |\n",
                    named.name.data(), static_cast<double>(text.size()) / 1024.0, rounds, Median(samples), p99,
                    GoalMs, p99 < GoalMs ? "yes" : "no");
    }
    return 0;
}
