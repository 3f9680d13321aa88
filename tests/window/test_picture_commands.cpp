// The picture commands on a plain window: their actions and keys, a picture
// put onto the board (a still one as the current frame, an animated GIF as
// frames after it) with the threshold and inversion previewed, pictures
// that are refused, and the board written as PNG and as animated GIF.

#include "FileBytes.h"
#include "LedLists.h"
#include "PictureExport.h"
#include "PictureBombs.h"
#include "PictureHarness.h"
#include "pictures/ExportScaleDialog.h"
#include "pictures/LongWork.h"
#include "pictures/PictureImportDialog.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressDialog>
#include <QScreen>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// A picture of 10 × 10 pixels to an LED, each LED's square in the grey
// that `grey` gives for its column (1 to 12) and row (0 to 9).
template <typename Grey>
QImage PictureOfLeds(Grey grey)
{
    // The picture is ColumnCount × 10 by RowCount × 10 pixels. For 12 columns and 10 rows that is
    // 120 × 100, the size the facts label reports for such a picture.
    QImage image(ColumnCount * 10, RowCount * 10, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // x / 10 + 1 gives the 1-based column and y / 10 the 0-based row, so every pixel of an
            // LED's 10 × 10 square has the same grey.
            const int value = grey(x / 10 + 1, y / 10);
            image.setPixel(x, y, qRgb(value, value, value));
        }
    return image;
}

// Column c is 20 × c bright, so the threshold picks the columns from the
// first that reaches it.
int ColumnGrey(int column, int)
{
    // Column 1 is 20 and column 12 is 240. At threshold 128, column 6 (120) stays dark and column
    // 7 (140) is the first lit. At 60, column 3 (exactly 60) is lit, so a grey that equals the
    // threshold counts as lit.
    return 20 * column;
}

LedPattern ColumnsFrom(int firstColumn)
{
    // Value-initialised, so every LED starts off.
    LedPattern pattern{};
    for (int led = 1; led <= LedCount; ++led)
        pattern[led - 1] = ColumnOfLed(led) >= firstColumn;
    return pattern;
}

QString Saved(const QTemporaryDir& folder, const QString& name, const QImage& image)
{
    const QString path = folder.filePath(name);
    // A picture that cannot be written stops the whole run rather than letting a test go on
    // without its file.
    if (!image.save(path))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The three frames have distinct patterns and durations of 100, 250 and 1000 ms, so a round trip
// checks both their order and their delays.
const std::vector<SequenceFrame> ThreeFrames = {
    {PatternWhere(Checkered), 100},
    {PatternWhere([](int column, int row) { return column == row + 1; }), 250},
    {PatternWhere([](int column, int) { return column > 6; }), 1000},
};

// The slider moved by its keys, as a person moves it.
void Keys(QSlider* slider, const QList<Qt::Key>& keys)
{
    // Focus comes first, because a person's keys go to the focused slider.
    slider->setFocus();
    for (Qt::Key key : keys)
        QTest::keyClick(slider, key);
}

// The board as it is written, read back: each picture and its delay.
struct ReadBack {
    QList<QImage> images;
    // The delays run in parallel with images: entry i is how long image i is shown.
    QList<int> delays;
};

// The progress of the work begun, once it shows.
QProgressDialog* ShownProgress(const QWidget& window)
{
    QProgressDialog* progress = nullptr;
    // qWaitFor processes events while it polls for up to 5000 ms. The lookup by the object name
    // "Progress" is repeated on every poll because the dialog may be created late.
    const bool shown = QTest::qWaitFor([&] {
        progress = window.findChild<QProgressDialog*>(QStringLiteral("Progress"));
        return progress != nullptr && progress->isVisible();
    }, 5000);
    // Null when the progress did not show in time. Callers check it with QVERIFY.
    return shown ? progress : nullptr;
}

ReadBack Read(const QString& path)
{
    ReadBack read;
    QImageReader reader(path);
    // Frames are read until a null image. nextImageDelay, asked after each read, gives how long
    // the frame just read is shown.
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        // Each frame is converted to RGB32 so that frames read from a palette GIF compare pixel by
        // pixel with the expected images.
        read.images.append(image.convertToFormat(QImage::Format_RGB32));
        read.delays.append(reader.nextImageDelay());
    }
    return read;
}

} // namespace

class PictureCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void actionsCarryTheirTextsAndKeys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("key");
        QTest::newRow("WriteText") << "WriteText" << "Text schreiben…" << QKeySequence(Qt::CTRL | Qt::Key_T);
        QTest::newRow("ImportPicture") << "ImportPicture" << "Bild importieren…"
                                       << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I);
        // Commands without a key carry an empty QKeySequence, and the shortcut checks below are
        // then skipped.
        QTest::newRow("SavePicture") << "SavePicture" << "Als Bild speichern…" << QKeySequence();
        QTest::newRow("SaveAnimation") << "SaveAnimation" << "Folge als GIF speichern…" << QKeySequence();
    }

    void actionsCarryTheirTextsAndKeys()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, key);
        PictureHarness harness;
        QAction* action = harness.Action(qPrintable(name));
        QVERIFY(action);
        // The action sits on the window, where its shortcut works, and also in the commands' own
        // list.
        QVERIFY(harness.window.actions().contains(action));
        QVERIFY(harness.commands.Actions().contains(action));
        QCOMPARE(action->text(), text);
        QCOMPARE(action->shortcut(), key);
        if (!key.isEmpty()) {
            // WindowShortcut lets the key work anywhere in the window, not only in the focused
            // widget.
            QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
            // The tooltip ends with the key in the platform's native text, in parentheses.
            QVERIFY2(action->toolTip().endsWith(QStringLiteral("(%1)").arg(key.toString(QKeySequence::NativeText))),
                     qPrintable(action->toolTip()));
        }
        QVERIFY(!action->toolTip().isEmpty());
        // Nothing is made before a command is used.
        QVERIFY(harness.NoDialogLeft());
    }

    void actionsComeInTheirOrder()
    {
        PictureHarness harness;
        QStringList names;
        for (const QAction* action : harness.commands.Actions())
            names.append(action->objectName());
        // Actions() gives the commands in this fixed order.
        QCOMPARE(names, (QStringList{"WriteText", "ImportPicture", "SavePicture", "SaveAnimation"}));
    }

    // A still picture: Return replaces the LEDs of the current frame.
    void stillPictureReplacesTheCurrentFrame()
    {
        QTemporaryDir folder;
        PictureHarness harness;
        // The picture is pure black and white (0 and 255), so the opening threshold of 128
        // reproduces Checkered exactly.
        harness.dialog.picturePaths.enqueue(
            Saved(folder, QStringLiteral("bild.png"), PictureOfLeds([](int c, int r) { return Checkered(c, r) ? 255 : 0; })));
        harness.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(harness.dialog.pictureDialogs, 1);
        // The file dialog is opened in the targets' folder.
        QCOMPARE(harness.dialog.lastFolder, harness.targets.folder);
        auto* dialog = harness.Open<PictureImportDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Bild importieren"));
        QCOMPARE(Find<QSlider>(dialog, "Threshold")->value(), 128);
        QCOMPARE(Find<QLabel>(dialog, "ThresholdValue")->text(), QStringLiteral("128"));
        // The preview shows on the board while the dialog is open, before anything is accepted.
        QVERIFY(harness.targets.previewing);
        QCOMPARE(LedsOn(harness.targets.previews.back()), LedsOn(PatternWhere(Checkered)));

        // Return on the slider accepts the dialog.
        QTest::keyClick(Find<QSlider>(dialog, "Threshold"), Qt::Key_Return);
        QCOMPARE(harness.targets.replaced.size(), std::size_t{1});
        QCOMPARE(harness.targets.replaced[0].first, QStringLiteral("Bild importieren"));
        QCOMPARE(LedsOn(harness.targets.replaced[0].second), LedsOn(PatternWhere(Checkered)));
        // A still picture replaces the current frame and inserts nothing. Its preview is ended
        // exactly once and no longer runs.
        QVERIFY(harness.targets.inserted.empty());
        QCOMPARE(harness.targets.previewEnds, 1);
        QVERIFY(!harness.targets.previewing);
        QVERIFY(harness.NoDialogLeft());
    }

    // Three frames written as the board's own GIF come back as three frames
    // with their durations, once the threshold lies between the board's
    // lit and dark LEDs (red is dark in grey).
    void animatedGifInsertsAFrameForEachPicture()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("folge.gif"));
        // The GIF is written at scale 1, so its frames are 120 × 100 pixels.
        QVERIFY(WriteAnimationGif(path, ThreeFrames, 1).ok);
        PictureHarness harness;
        harness.dialog.picturePaths.enqueue(path);
        harness.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = harness.Open<PictureImportDialog>();
        QVERIFY(dialog);
        auto* threshold = Find<QSlider>(dialog, "Threshold");
        // Home gives 0, two PageUp steps of 16 give 32, and eight Up steps of 1 give 40. The page
        // step of 16 is the one the "one page down" row shows, from 128 to 112.
        Keys(threshold, {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                         Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
        QCOMPARE(threshold->value(), 40);
        QCOMPARE(LedsOn(harness.targets.previews.back()), LedsOn(ThreeFrames[0].pattern));
        // An animated picture inserts its frames, with the plural title "Bilder importieren", and
        // replaces nothing.
        QTest::keyClick(threshold, Qt::Key_Return);

        QVERIFY(harness.targets.replaced.empty());
        QCOMPARE(harness.targets.inserted.size(), std::size_t{1});
        QCOMPARE(harness.targets.inserted[0].first, QStringLiteral("Bilder importieren"));
        const std::vector<SequenceFrame>& frames = harness.targets.inserted[0].second;
        QCOMPARE(frames.size(), std::size_t{3});
        for (std::size_t i = 0; i < frames.size(); ++i) {
            QCOMPARE(LedsOn(frames[i].pattern), LedsOn(ThreeFrames[i].pattern));
            // The durations survive the round trip through the GIF delays.
            QCOMPARE(frames[i].durationMs, ThreeFrames[i].durationMs);
        }
        QCOMPARE(harness.targets.previewEnds, 1);
    }

    // The dialogs open beside the window, so the preview on the board
    // picture shows whole, on the screen and wide enough for their titles;
    // the import dialog says what the file holds.
    void dialogsOpenBesideTheWindow_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("facts");
        // Only the import dialog shows facts: three frames of 120 × 100 pixels from the scale-1
        // GIF.
        QTest::newRow("Bild importieren") << "ImportPicture" << "3 Bilder, 120 × 100 Pixel";
        QTest::newRow("Als Bild speichern") << "SavePicture" << "";
        QTest::newRow("Folge als GIF speichern") << "SaveAnimation" << "";
        QTest::newRow("Text schreiben") << "WriteText" << "";
    }
    void dialogsOpenBesideTheWindow()
    {
        QFETCH(QString, command);
        QFETCH(QString, facts);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("folge.gif"));
        QVERIFY(WriteAnimationGif(path, ThreeFrames, 1).ok);
        PictureHarness harness;
        harness.dialog.picturePaths.enqueue(path);
        // trigger is used instead of a key so that commands without a key run too. toLatin1
        // supplies the const char* that Action takes.
        harness.Action(command.toLatin1().constData())->trigger();
        harness.WorkDone();
        auto* dialog = harness.window.findChild<QDialog*>();
        // WriteText may open no dialog where no bitmap font is installed, and that row is skipped
        // then.
        if (dialog == nullptr && command == QStringLiteral("WriteText"))
            QSKIP("no bitmap font here: xfonts-base is not installed");
        QVERIFY(dialog != nullptr && dialog->isVisible());
        // The frames do not overlap, so the dialog never covers the board's preview.
        QVERIFY(!dialog->frameGeometry().intersects(harness.window.frameGeometry()));
        QVERIFY(harness.window.screen()->availableGeometry().contains(dialog->frameGeometry()));
        // The dialog is at least as wide as its title drawn in the application font.
        QVERIFY(dialog->width() >= QFontMetrics(QApplication::font()).horizontalAdvance(dialog->windowTitle()));
        if (!facts.isEmpty())
            QCOMPARE(Find<QLabel>(dialog, "PictureFacts")->text(), facts);
        // The dialog is rejected so that none is left open for the next row.
        dialog->reject();
    }

    // The slider and the check box re-threshold the picture decoded when
    // the dialog opened: the file is gone by then.
    void sliderAndInversionRethresholdThePreview_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<bool>("invert");
        QTest::addColumn<int>("threshold");
        QTest::addColumn<int>("firstLitColumn");  // inverted: the first column left dark

        // The opening threshold is 128, and the first lit column is 7, as traced at ColumnGrey.
        QTest::newRow("as it opens") << QList<Qt::Key>{} << false << 128 << 7;
        QTest::newRow("one step up") << QList<Qt::Key>{Qt::Key_Up} << false << 129 << 7;
        QTest::newRow("one page down") << QList<Qt::Key>{Qt::Key_PageDown} << false << 112 << 6;
        QTest::newRow("down to 0: all lit") << QList<Qt::Key>{Qt::Key_Home} << false << 0 << 1;
        // End gives 255. No column reaches it, because the brightest is 240, so 13 leaves every
        // LED dark.
        QTest::newRow("up to 255: none") << QList<Qt::Key>{Qt::Key_End} << false << 255 << 13;
        // Home gives 0, three PageUp steps give 48, and twelve Up steps give 60, which is exactly
        // column 3's grey.
        QTest::newRow("exactly column 3") << QList<Qt::Key>{Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageUp,
                                                           Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Up,
                                                           Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                                                           Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                                                           Qt::Key_Up, Qt::Key_Up}
                                          << false << 60 << 3;
        QTest::newRow("inverted") << QList<Qt::Key>{} << true << 128 << 7;
        // At 0 every column is lit, and inverted that leaves none lit.
        QTest::newRow("inverted at 0: none") << QList<Qt::Key>{Qt::Key_Home} << true << 0 << 1;
    }

    void sliderAndInversionRethresholdThePreview()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(bool, invert);
        QFETCH(int, threshold);
        QFETCH(int, firstLitColumn);
        QTemporaryDir folder;
        const QString path = Saved(folder, QStringLiteral("verlauf.png"), PictureOfLeds(ColumnGrey));
        PictureHarness harness;
        harness.dialog.picturePaths.enqueue(path);
        harness.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = harness.Open<PictureImportDialog>();
        QVERIFY(dialog);
        // The file is removed once the dialog is open, so every later preview must come from the
        // picture decoded when it opened.
        QVERIFY(QFile::remove(path));

        auto* slider = Find<QSlider>(dialog, "Threshold");
        Keys(slider, keys);
        if (invert) {
            auto* box = Find<QCheckBox>(dialog, "Invert");
            box->setFocus();
            // Space toggles the check box, as it does for a keyboard user.
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(box->isChecked());
        }
        QCOMPARE(slider->value(), threshold);
        QCOMPARE(Find<QLabel>(dialog, "ThresholdValue")->text(), QString::number(threshold));
        LedPattern expected = ColumnsFrom(firstLitColumn);
        // With inversion, the expected pattern is flipped LED by LED. That is why firstLitColumn
        // then names the first column left dark.
        if (invert)
            for (bool& led : expected)
                led = !led;
        QCOMPARE(LedsOn(harness.targets.previews.back()), LedsOn(expected));

        // Accept applies the same pattern as the last preview and reports no message.
        QTest::mouseClick(Find<QPushButton>(dialog, "Accept"), Qt::LeftButton);
        QCOMPARE(harness.targets.replaced.size(), std::size_t{1});
        QCOMPARE(LedsOn(harness.targets.replaced[0].second), LedsOn(expected));
        QVERIFY(harness.report.messages.isEmpty());
    }

    void escapeChangesNothing()
    {
        QTemporaryDir folder;
        PictureHarness harness;
        harness.dialog.picturePaths.enqueue(Saved(folder, QStringLiteral("verlauf.png"), PictureOfLeds(ColumnGrey)));
        harness.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        auto* dialog = harness.Open<PictureImportDialog>();
        QVERIFY(dialog);
        // The threshold is moved first so that the preview differs from the board. Escape must
        // still change nothing and end the preview exactly once.
        Keys(Find<QSlider>(dialog, "Threshold"), {Qt::Key_Home});
        QTest::keyClick(Find<QSlider>(dialog, "Threshold"), Qt::Key_Escape);
        QVERIFY(harness.targets.ChangedNothing());
        QCOMPARE(harness.targets.previewEnds, 1);
        QVERIFY(!harness.targets.previewing);
        QVERIFY(harness.NoDialogLeft());
    }

    // No dialog opens for a file that cannot be read; the reading's message
    // is reported.
    void unreadablePictureIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");  // empty: no file at all
        QTest::addColumn<QStringList>("reasons");  // any one of them
        const QString unreadable = "Die Datei ist kein Bild, das sich lesen lässt, oder sie ist beschädigt.";
        QTest::newRow("not a picture") << QByteArray("Leds(1) = 513\r\n") << QStringList{unreadable};
        // A file that begins as a GIF and ends after its first 13 bytes.
        QTest::newRow("a GIF cut short") << QByteArray("GIF89a\x0c\x00\x0a\x00\x80\x00\x00", 13)
                                         << QStringList{unreadable};
        // A missing file gives no expected reason, so only the message's beginning and its
        // equality with ReadGreyPicture's message are checked.
        QTest::newRow("missing") << QByteArray() << QStringList{};
        // Unpacking it takes long too: on a busy machine, or with the
        // sanitizers, the time limit may come before the size limit.
        QTest::newRow("an .svgz that unpacks to 100 MiB")
            << PackedSvg(qint64{100} * 1024 * 1024)
            << QStringList{"Entpackt wäre es größer als 64 MiB.", "Es zu lesen dauert länger als 2 Sekunden."};
        QTest::newRow("an SVG whose <image> is /dev/zero")
            << SvgNaming("/dev/zero")
            << QStringList{"Es verweist auf eine andere Datei oder eine Adresse; ein SVG-Bild wird nur gelesen, "
                           "wenn es alles, was es zeigt, selbst enthält."};
    }

    void unreadablePictureIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, reasons);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bild.png"));
        // Empty bytes write no file, so the path names a missing file.
        if (!bytes.isEmpty())
            WriteBytes(path, bytes);
        PictureHarness harness;
        harness.dialog.picturePaths.enqueue(path);
        harness.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        harness.WorkDone();

        QCOMPARE(harness.report.messages.size(), 1);
        const QString message = harness.report.messages[0];
        // Every refusal starts with the same German sentence naming the path in native separators
        // inside German quotes.
        QVERIFY2(message.startsWith(QStringLiteral("Das Bild „%1“ kann nicht gelesen werden: ")
                                        .arg(QDir::toNativeSeparators(path))),
                 qPrintable(message));
        // The message must end with any one of the listed reasons.
        if (!reasons.isEmpty())
            QVERIFY2(std::any_of(reasons.begin(), reasons.end(), [&](const QString& reason) { return message.endsWith(reason); }),
                     qPrintable(message));
        // With at most one possible reason, the window must report exactly ReadGreyPicture's own
        // message for the same path. With two reasons the outcome depends on timing, so no exact
        // comparison is made.
        if (reasons.size() <= 1)
            QCOMPARE(message, ReadGreyPicture(path).message);
        QVERIFY(harness.NoDialogLeft());
        QVERIFY(harness.targets.previews.empty());
        QVERIFY(harness.targets.ChangedNothing());
    }

    // A JPEG that repeats its last scan 20 000 times would take half a
    // minute to decode, an SVG of 400 000 rectangles as long, which Qt's SVG
    // reader parses without a look at the work. The window answers all the
    // while (a timer of its event loop keeps firing), shows after half a
    // second that it reads, and its "Abbrechen" ends the reading for the
    // window at once: the progress is gone and the command works again;
    // left alone, the reading is refused at its time limit.
    void aLongReadingLeavesTheWindowAnswering_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("cancel");
        // Each picture is built once and shared by its two rows.
        const QByteArray jpeg = ScanBombJpeg(20000);
        const QByteArray svg = ManyRectanglesSvg(400000);
        QTest::newRow("JPEG, cancelled") << "bombe.jpg" << jpeg << true;
        QTest::newRow("JPEG, out of time") << "bombe.jpg" << jpeg << false;
        QTest::newRow("SVG, cancelled") << "bombe.svg" << svg << true;
        QTest::newRow("SVG, out of time") << "bombe.svg" << svg << false;
    }

    void aLongReadingLeavesTheWindowAnswering()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, cancel);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        WriteBytes(path, bytes);
        PictureHarness harness;
        harness.dialog.picturePaths.enqueue(path);
        int ticks = 0;
        QTimer timer;
        // The ticks grow only while the window's event loop runs, so a count taken during the
        // reading shows that the reading is not blocking the loop.
        QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
        timer.start(20);
        QElapsedTimer clock;
        clock.start();
        harness.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        // The reading runs, the window's key has come back, and nothing shows yet.
        QVERIFY(!harness.commands.findChildren<LongWork*>().isEmpty());
        // The progress is either not made yet or still hidden.
        const auto* early = harness.window.findChild<QProgressDialog*>();
        QVERIFY(early == nullptr || !early->isVisible());

        QProgressDialog* progress = ShownProgress(harness.window);
        QVERIFY(progress);
        // The progress does not show before LongWork::QuietMs has passed since the key.
        QVERIFY(clock.elapsed() >= LongWork::QuietMs);
        QCOMPARE(progress->windowTitle(), QStringLiteral("Bild importieren"));
        QCOMPARE(progress->labelText(), QStringLiteral("Das Bild „%1“ wird gelesen…").arg(name));
        // Five ticks of 20 ms mean the loop kept running for at least about 100 ms of the wait.
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
        if (cancel) {
            // The progress's button is found by its object name "Cancel". After the click the
            // progress must be hidden at once.
            QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
            QVERIFY(!progress->isVisible());
            // The command chooses a file again at once (none: nothing more).
            harness.Action("ImportPicture")->trigger();
            // The second file dialog finds no path left in the queue, so nothing more is read.
            QCOMPARE(harness.dialog.pictureDialogs, 2);
        }
        harness.WorkDone();

        // Cancelled, it ends before its time limit, which would be reported.
        if (cancel) {
            QVERIFY(harness.report.messages.isEmpty());
        } else {
            // Left alone, the reading ends in exactly one message with the time-limit reason, and
            // the command then opens its file dialog again.
            QCOMPARE(harness.report.messages.size(), 1);
            QVERIFY2(harness.report.messages[0].endsWith(QStringLiteral("Es zu lesen dauert länger als 2 Sekunden.")),
                     qPrintable(harness.report.messages[0]));
            harness.Action("ImportPicture")->trigger();
            QCOMPARE(harness.dialog.pictureDialogs, 2);
        }
        QVERIFY(harness.NoDialogLeft());
        QVERIFY(harness.targets.previews.empty());
        QVERIFY(harness.targets.ChangedNothing());
    }

    // The window closed while an SVG is read: it goes, and takes the
    // reading with it.
    void closingTheWindowEndsTheReading()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("bombe.svg"));
        WriteBytes(path, ManyRectanglesSvg(400000));
        // The harness is held on the heap so that reset can destroy it while the SVG is still
        // being read.
        auto harness = std::make_unique<PictureHarness>();
        harness->dialog.picturePaths.enqueue(path);
        harness->Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(ShownProgress(harness->window));
        // The test requires only that destroying the harness, with its progress visible, returns.
        harness.reset();
    }

    void cancelledFileDialogDoesNothing()
    {
        PictureHarness harness;
        // No picture path is queued, so the file dialog answers with none.
        harness.Press(Qt::Key_I, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(harness.dialog.pictureDialogs, 1);
        QVERIFY(harness.NoDialogLeft());
        QVERIFY(harness.report.messages.isEmpty());
        QVERIFY(harness.targets.previews.empty());
    }

    void savesTheBoardAsPng_data()
    {
        QTest::addColumn<QList<Qt::Key>>("keys");
        QTest::addColumn<int>("scale");
        QTest::newRow("4x, as it starts") << QList<Qt::Key>{} << 4;
        // From 4, four Down steps reach 1.
        QTest::newRow("1x") << QList<Qt::Key>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down} << 1;
        // From 4, PageUp and five Up steps end at 8, so the box goes no higher than 8.
        QTest::newRow("8x, no further") << QList<Qt::Key>{Qt::Key_PageUp, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                                                          Qt::Key_Up, Qt::Key_Up} << 8;
    }

    void savesTheBoardAsPng()
    {
        QFETCH(QList<Qt::Key>, keys);
        QFETCH(int, scale);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("muster.png"));
        PictureHarness harness;
        // A checkered frame gives the PNG both lit and dark LEDs to compare.
        harness.targets.current = PatternWhere(Checkered);
        harness.dialog.pngPaths.enqueue(path);
        harness.Action("SavePicture")->trigger();
        auto* dialog = harness.Open<ExportScaleDialog>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Als Bild speichern"));
        auto* box = Find<QSpinBox>(dialog, "Scale");
        box->setFocus();
        for (Qt::Key key : keys)
            QTest::keyClick(box, key);
        QCOMPARE(box->value(), scale);
        QCOMPARE(Find<QLabel>(dialog, "PictureSize")->text(),
                 QStringLiteral("%1 × %2 Pixel").arg(120 * scale).arg(100 * scale));
        QTest::keyClick(box, Qt::Key_Return);
        harness.WorkDone();

        QCOMPARE(harness.dialog.pngDialogs, 1);
        QCOMPARE(harness.dialog.lastFolder, harness.targets.folder);
        // The file dialog proposes "muster.png" in the targets' folder.
        QCOMPARE(harness.dialog.lastProposed, QStringLiteral("muster.png"));
        QVERIFY2(harness.report.messages.isEmpty(), qPrintable(harness.report.messages.join('\n')));
        const ReadBack read = Read(path);
        QCOMPARE(read.images.size(), 1);
        // The one image read back must match BoardImage pixel for pixel at the chosen scale.
        QCOMPARE(read.images[0], BoardImage(PatternWhere(Checkered), scale));
        QVERIFY(harness.NoDialogLeft());
    }

    // The size chosen last is where the next save starts.
    void nextSaveStartsAtTheSizeChosen()
    {
        PictureHarness harness;
        harness.Action("SavePicture")->trigger();
        auto* first = harness.Open<ExportScaleDialog>();
        QVERIFY(first);
        // One Down from 4 gives 3. Return then opens the PNG file dialog, which finds no path
        // queued.
        QTest::keyClick(Find<QSpinBox>(first, "Scale"), Qt::Key_Down);
        QTest::keyClick(Find<QSpinBox>(first, "Scale"), Qt::Key_Return);
        QCOMPARE(harness.dialog.pngDialogs, 1);
        QVERIFY(harness.NoDialogLeft());

        harness.Action("SaveAnimation")->trigger();
        auto* second = harness.Open<ExportScaleDialog>();
        QVERIFY(second);
        QCOMPARE(second->windowTitle(), QStringLiteral("Folge als GIF speichern"));
        // The GIF save starts at 3, so both saves share the size chosen last.
        QCOMPARE(Find<QSpinBox>(second, "Scale")->value(), 3);
    }

    void savesEveryFrameAsGif()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("folge.gif"));
        PictureHarness harness;
        harness.targets.frames = ThreeFrames;
        harness.dialog.gifPaths.enqueue(path);
        harness.Action("SaveAnimation")->trigger();
        auto* dialog = harness.Open<ExportScaleDialog>();
        QVERIFY(dialog);
        QTest::mouseClick(Find<QPushButton>(dialog, "Accept"), Qt::LeftButton);
        harness.WorkDone();

        QCOMPARE(harness.dialog.gifDialogs, 1);
        // The proposed name for a sequence is "bildfolge.gif".
        QCOMPARE(harness.dialog.lastProposed, QStringLiteral("bildfolge.gif"));
        QVERIFY2(harness.report.messages.isEmpty(), qPrintable(harness.report.messages.join('\n')));
        const ReadBack read = Read(path);
        QCOMPARE(read.images.size(), 3);
        for (qsizetype i = 0; i < 3; ++i) {
            // Accept without keys uses the starting scale of 4.
            QCOMPARE(read.images[i], BoardImage(ThreeFrames[static_cast<std::size_t>(i)].pattern, 4));
            QCOMPARE(read.delays[i], ThreeFrames[static_cast<std::size_t>(i)].durationMs);
        }
    }

    // 10 000 frames at 8× take seconds: their progress shows, and once
    // cancelled the file saved before is left byte for byte, and no
    // unfinished file beside it.
    void cancelledGifExportLeavesTheOldFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("folge.gif"));
        QVERIFY(WriteAnimationGif(path, ThreeFrames, 1).ok);
        const QByteArray old = FileBytes(path);
        PictureHarness harness;
        harness.targets.frames.clear();
        // The frames cycle through ThreeFrames until SequenceMaxFrames is reached.
        for (std::size_t i = 0; i < SequenceMaxFrames; ++i)
            harness.targets.frames.push_back(ThreeFrames[i % ThreeFrames.size()]);
        harness.dialog.gifPaths.enqueue(path);
        harness.Action("SaveAnimation")->trigger();
        auto* dialog = harness.Open<ExportScaleDialog>();
        QVERIFY(dialog);
        auto* scale = Find<QSpinBox>(dialog, "Scale");
        // One PageUp from 4 reaches 8.
        QTest::keyClick(scale, Qt::Key_PageUp);
        QCOMPARE(scale->value(), 8);
        QTest::keyClick(scale, Qt::Key_Return);

        QProgressDialog* progress = ShownProgress(harness.window);
        QVERIFY(progress);
        QCOMPARE(progress->windowTitle(), QStringLiteral("Folge als GIF speichern"));
        QCOMPARE(progress->labelText(), QStringLiteral("„folge.gif“ wird geschrieben…"));
        // QTRY_COMPARE waits because the maximum may be set only after the progress shows.
        QTRY_COMPARE(progress->maximum(), int(SequenceMaxFrames));
        QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("Cancel")), Qt::LeftButton);
        harness.WorkDone();

        QVERIFY2(harness.report.messages.isEmpty(), qPrintable(harness.report.messages.join('\n')));
        QCOMPARE(FileBytes(path), old);
        // Hidden files are listed too, so an unfinished file whose name starts with a dot would
        // also fail the check.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("folge.gif")});
        QVERIFY(harness.NoDialogLeft());
    }

    void failedWriteIsReported_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("PNG") << "SavePicture";
        QTest::newRow("GIF") << "SaveAnimation";
    }

    void failedWriteIsReported()
    {
        QFETCH(QString, action);
        QTemporaryDir folder;
        const bool png = action == QStringLiteral("SavePicture");
        // The subfolder "fehlt" is never created, so the write must fail.
        const QString path = folder.filePath(png ? QStringLiteral("fehlt/muster.png") : QStringLiteral("fehlt/folge.gif"));
        PictureHarness harness;
        (png ? harness.dialog.pngPaths : harness.dialog.gifPaths).enqueue(path);
        harness.Action(qPrintable(action))->trigger();
        auto* dialog = harness.Open<ExportScaleDialog>();
        QVERIFY(dialog);
        QTest::keyClick(Find<QSpinBox>(dialog, "Scale"), Qt::Key_Return);
        harness.WorkDone();

        // The expected message comes from calling the same writer directly on the same path and
        // data at scale 4. It must not be empty, and it must be the only message reported.
        const QString expected = png ? WriteBoardPng(path, harness.targets.current, 4).message
                                     : WriteAnimationGif(path, harness.targets.frames, 4).message;
        QVERIFY(!expected.isEmpty());
        QCOMPARE(harness.report.messages, QStringList{expected});
        // A failed write leaves no file behind.
        QVERIFY(!QFile::exists(path));
    }

    // While one dialog of the commands is open, another command opens none;
    // once it is closed, the next opens at once.
    void oneDialogAtATime()
    {
        QTemporaryDir folder;
        PictureHarness harness;
        // A picture path is queued, yet no file dialog may use it while the scale dialog is open.
        harness.dialog.picturePaths.enqueue(Saved(folder, QStringLiteral("verlauf.png"), PictureOfLeds(ColumnGrey)));
        harness.Action("SavePicture")->trigger();
        auto* scale = harness.Open<ExportScaleDialog>();
        QVERIFY(scale);
        harness.Action("ImportPicture")->trigger();
        harness.Action("SaveAnimation")->trigger();
        QCOMPARE(harness.dialog.pictureDialogs, 0);
        // Neither command opened a file dialog, and the scale dialog is still the only QDialog.
        QCOMPARE(harness.window.findChildren<QDialog*>().size(), 1);

        // Escape closes the scale dialog. The next import then opens its file dialog and the
        // import dialog at once.
        QTest::keyClick(Find<QSpinBox>(scale, "Scale"), Qt::Key_Escape);
        harness.Action("ImportPicture")->trigger();
        QCOMPARE(harness.dialog.pictureDialogs, 1);
        QVERIFY(harness.Open<PictureImportDialog>());
    }

    // Escape before the file is chosen, or a cancelled file dialog, writes
    // and reports nothing.
    void cancelledSaveWritesNothing()
    {
        QTemporaryDir folder;
        PictureHarness harness;
        harness.Action("SavePicture")->trigger();
        auto* dialog = harness.Open<ExportScaleDialog>();
        QVERIFY(dialog);
        QTest::keyClick(Find<QSpinBox>(dialog, "Scale"), Qt::Key_Escape);
        // Escape in the scale dialog happens before any file dialog, so none is counted.
        QCOMPARE(harness.dialog.pngDialogs, 0);
        QVERIFY(harness.NoDialogLeft());

        harness.Action("SaveAnimation")->trigger();
        dialog = harness.Open<ExportScaleDialog>();
        QVERIFY(dialog);
        QTest::keyClick(Find<QSpinBox>(dialog, "Scale"), Qt::Key_Return);
        // Return opens the GIF file dialog, which finds no path queued and so writes and reports
        // nothing.
        QCOMPARE(harness.dialog.gifDialogs, 1);
        QVERIFY(harness.report.messages.isEmpty());
        QVERIFY(QDir(folder.path()).isEmpty());
    }
};

QTEST_MAIN(PictureCommandsTest)
#include "test_picture_commands.moc"
