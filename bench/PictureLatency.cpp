// How long the text and picture dialogs take to answer, in one process on a
// plain window, with the board picture's preview taken as the moment the
// commands hand the pattern over. Prints rows of the table that bench/run
// heads (measure | Zelvan | window with text only | bare QWidget | ratio |
// goal | met), as bench_latency does.
//
//   bench_picture_latency [REPETITIONS]     at least 1000, the default
#include "ScriptedSeams.h"
#include "Statistics.h"

#include "BitmapFont.h"
#include "files/FailureReport.h"
#include "pictures/PictureCommands.h"
#include "pictures/PictureImportDialog.h"
#include "pictures/TextDialog.h"
#include "TextOnBoard.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr int LeastRepetitions = 1000;
constexpr int WarmUpRepetitions = 50;

[[noreturn]] void Fail(const QString& why)
{
    std::fprintf(stderr, "bench_picture_latency: %s\n", qPrintable(why));
    std::exit(1);
}

class FailOnReport : public FailureReport {
public:
    void ReportFailure(const QString& message) override { Fail(message); }
};

// Milliseconds `act(i)` takes for the i-th step, each of `count` times
// after the warm-up; `act` says whether the step did what it should.
std::vector<double> Timed(int count, const std::function<bool(int)>& act)
{
    std::vector<double> milliseconds;
    for (int i = -WarmUpRepetitions; i < count; ++i) {
        const auto start = std::chrono::steady_clock::now();
        const bool done = act(i);
        const auto end = std::chrono::steady_clock::now();
        if (!done)
            Fail(QStringLiteral("a step did not do what it should"));
        if (i >= 0)
            milliseconds.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    }
    return milliseconds;
}

void Row(const char* caption, int repetitions, const std::vector<double>& milliseconds, double goalMs)
{
    const double median = Median(milliseconds);
    const double p99 = Percentile(milliseconds, 0.99);
    std::printf("| %s: median / 99th percentile (%d repetitions) | %.3f / %.3f ms | | | | ", caption, repetitions,
                median, p99);
    if (goalMs > 0)
        std::printf("99th percentile under %g ms | %s |\n", goalMs, p99 < goalMs ? "yes" : "no");
    else
        std::printf("none, for comparison | |\n");
}

// The picture is read on a thread of its own; its dialog opens once it is.
PictureImportDialog* OpenedImport(const QWidget& window)
{
    PictureImportDialog* dialog = nullptr;
    if (!QTest::qWaitFor([&] { return (dialog = window.findChild<PictureImportDialog*>()) != nullptr; }, 5000))
        return nullptr;
    return dialog;
}

// A photograph's worth of detail: a gradient under noise, as PNG.
QString PhotoLike(const QTemporaryDir& folder)
{
    QImage image(640, 480, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int grey = std::clamp((x + y) * 255 / 1120 + static_cast<int>(noise.bounded(-40, 41)), 0, 255);
            image.setPixel(x, y, qRgb(grey, grey / 2, 255 - grey));
        }
    const QString path = folder.filePath(QStringLiteral("foto.png"));
    if (!image.save(path))
        Fail(QStringLiteral("cannot write %1").arg(path));
    return path;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const int repetitions = std::max(LeastRepetitions, argc > 1 ? std::atoi(argv[1]) : 0);

    int previews = 0;
    PictureTargets targets{
        [] { return LedPattern{}; },
        [](const QString&, const LedPattern&) {},
        [](const QString&, const std::vector<SequenceFrame>&) { return QString(); },
        [] { return std::vector<SequenceFrame>{SequenceFrame{}}; },
        [&previews](const LedPattern&) { ++previews; },
        [] {},
        [] { return QString(); },
        [](const QString&) {},
    };
    QTemporaryDir folder;
    ScriptedDialog dialog;
    dialog.picturePath = PhotoLike(folder);
    FailOnReport report;
    QWidget window;
    window.resize(516, 372);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        Fail(QStringLiteral("the window was not shown"));
    PictureCommands commands(window, targets, dialog, report);

    const std::vector<BitmapFont> fonts = AvailableBitmapFonts();
    if (fonts.empty())
        Fail(QStringLiteral("no bitmap font is installed (xfonts-base)"));

    // A letter typed and taken back in turn, each until its preview.
    commands.WriteText();
    auto* text = window.findChild<TextDialog*>();
    if (text == nullptr)
        Fail(QStringLiteral("the text dialog did not open"));
    auto* field = text->findChild<QLineEdit*>(QStringLiteral("TextField"));
    QTest::keyClicks(field, QStringLiteral("Hallo"));
    const std::vector<double> typed = Timed(repetitions, [field, &previews](int i) {
        const int before = previews;
        QTest::keyClick(field, i % 2 == 0 ? Qt::Key_A : Qt::Key_Backspace);
        return previews > before;
    });
    const QString typedFont = text->findChild<QComboBox*>(QStringLiteral("FontChoice"))->currentText();
    text->reject();

    // What "Als Laufschrift" makes of a text of 100 characters.
    const auto fiveBySeven = std::find_if(fonts.begin(), fonts.end(),
                                          [](const BitmapFont& font) { return font.name == QStringLiteral("5x7"); });
    const BitmapFont& font = fiveBySeven != fonts.end() ? *fiveBySeven : fonts.front();
    const std::string hundred(100, 'x');
    std::size_t frames = 0;
    const std::vector<double> scrolling = Timed(repetitions, [&](int) {
        const RenderedText rendered = RenderText(font, hundred);
        frames = ScrollingText(rendered.bitmap, CentredTopRow(rendered.bitmap.height), 100).size();
        return rendered.ok && frames == static_cast<std::size_t>(rendered.bitmap.width + ColumnCount);
    });

    // The slider stepped up and down by its keys, each step until its preview.
    commands.ImportPicture();
    auto* picture = OpenedImport(window);
    if (picture == nullptr)
        Fail(QStringLiteral("the picture dialog did not open"));
    auto* slider = picture->findChild<QSlider*>(QStringLiteral("Threshold"));
    const std::vector<double> stepped = Timed(repetitions, [slider, &previews](int i) {
        const int before = previews;
        QTest::keyClick(slider, i % 2 == 0 ? Qt::Key_Up : Qt::Key_Down);
        return previews > before;
    });
    picture->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The file read and decoded, its dialog opened with its first preview, then closed.
    const int imports = repetitions / 10;
    const std::vector<double> imported = Timed(imports, [&](int) {
        const int before = previews;
        commands.ImportPicture();
        auto* opened = OpenedImport(window);
        if (opened == nullptr)
            return false;
        opened->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return previews > before;
    });

    Row(qPrintable(QStringLiteral("text rendered and placed: a key typed after „Hallo“ (%1) until its preview")
                       .arg(typedFont)),
        repetitions, typed, 2);
    Row(qPrintable(QStringLiteral("100-character scrolling text made (%1, %2 frames)")
                       .arg(font.name)
                       .arg(frames)),
        repetitions, scrolling, 50);
    Row("640 × 480 picture imported, preview following the slider: one key step until its preview", repetitions,
        stepped, 2);
    Row("640 × 480 picture read and decoded, its dialog opened with the first preview and closed", imports,
        imported, 16);
    return 0;
}
