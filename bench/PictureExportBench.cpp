// What the longest export costs: a sequence of 10 000 frames written as an
// animated GIF at one size, its time and the process's peak memory. Each
// size is its own process, so its peak is its own. Or, with "bombs", how
// long a picture that asks for endless memory or work takes until its
// refusal. Prints rows of the table that bench/run heads.
//
//   bench_picture_export SCALE [REPETITIONS]     3 repetitions by default
//   bench_picture_export bombs
#include "PictureBombs.h"
#include "Statistics.h"

#include "PictureExport.h"
#include "PictureImport.h"
#include "Sequence.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "bench_picture_export: %s\n", qPrintable(why));
    std::exit(1);
}

// Every frame different, so no two frames are the same picture.
std::vector<SequenceFrame> LongSequence()
{
    std::vector<SequenceFrame> frames;
    for (std::size_t index = 0; index < SequenceMaxFrames; ++index) {
        SequenceFrame frame;
        for (int led = 0; led < LedCount; ++led)
            frame.pattern[led] = (index * 7 + static_cast<std::size_t>(led) * 13) % 5 < 2;
        frame.durationMs = 100;
        frames.push_back(frame);
    }
    return frames;
}

rusage Usage()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage;
}

double ProcessorMs(const rusage& usage)
{
    const auto ms = [](const timeval& time) { return time.tv_sec * 1000.0 + time.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// From the file chosen to the refusal's message, as the window reads it.
void RefusalRow(const QTemporaryDir& folder, const char* name, const QByteArray& bytes, const char* caption,
                double goalMs)
{
    const QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        Fail(QStringLiteral("cannot write ") + path);
    file.close();
    const double processorBefore = ProcessorMs(Usage());
    const auto start = std::chrono::steady_clock::now();
    const GreyPictureOutcome read = ReadGreyPicture(path);
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (read.ok)
        Fail(QStringLiteral("a picture bomb was taken"));
    const rusage after = Usage();
    std::printf("| %s (%lld KiB), refused: time to its message; processor time; peak resident memory | %.0f ms; %.0f "
                "ms; %.1f MiB | | | | under %.0f ms | %s |\n",
                caption, static_cast<long long>(bytes.size() / 1024), wall, ProcessorMs(after) - processorBefore,
                static_cast<double>(after.ru_maxrss) / 1024.0, goalMs, wall < goalMs ? "yes" : "no");
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 2)
        Fail(QStringLiteral("usage: bench_picture_export SCALE [REPETITIONS] | bombs"));
    if (qstrcmp(argv[1], "bombs") == 0) {
        QTemporaryDir folder;
        RefusalRow(folder, "bombe.svgz", PackedSvg(qint64{100} * 1024 * 1024), "compressed SVG that unpacks to 100 MiB",
                   2000);
        // Refused at its limit of work: soon after it.
        RefusalRow(folder, "bombe.jpg", ScanBombJpeg(20000), "JPEG that repeats its last scan 20 000 times",
                   PictureMostReadMs + 200);
        return 0;
    }
    const int scale = std::atoi(argv[1]);
    const int repetitions = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    QTemporaryDir folder;
    if (!folder.isValid())
        Fail(QStringLiteral("no temporary folder"));
    const QString path = folder.filePath(QStringLiteral("folge.gif"));
    const std::vector<SequenceFrame> frames = LongSequence();

    std::vector<double> milliseconds;
    const double processorBefore = ProcessorMs(Usage());
    for (int repetition = 0; repetition < repetitions; ++repetition) {
        const auto start = std::chrono::steady_clock::now();
        const WriteOutcome written = WriteAnimationGif(path, frames, scale);
        milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                                   .count());
        if (!written.ok)
            Fail(written.message);
    }
    const rusage after = Usage();
    std::printf("| 10 000 frames written as GIF at %d×: median / worst (%d repetitions); processor time, mean; "
                "peak resident memory | %.0f / %.0f ms; %.0f ms; %.1f MiB | | | | none, for comparison | |\n",
                scale, repetitions, Median(milliseconds), Percentile(milliseconds, 1.0),
                (ProcessorMs(after) - processorBefore) / repetitions, static_cast<double>(after.ru_maxrss) / 1024.0);
    return 0;
}
