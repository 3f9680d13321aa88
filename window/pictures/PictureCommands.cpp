/*
 * Builds the four picture commands as window actions and runs each through the same chain. A guard
 * refuses while another of their dialogs or a long work is running. A dialog opens beside the
 * window. For import and export, a LongWork's run callback works on another thread while its done
 * callback acts on the board through targets_. Data crosses threads only through a shared outcome
 * object that run fills and done reads, and every board change and report happens on the window's
 * thread.
 */
#include "pictures/PictureCommands.h"

#include "actions/ActionKeys.h"
#include "actions/WindowAction.h"
#include "files/FailureReport.h"
#include "files/PictureDialog.h"
#include "FileName.h"
#include "PictureExport.h"
#include "PictureImport.h"
#include "pictures/ExportScaleDialog.h"
#include "pictures/LongWork.h"
#include "pictures/PictureImportDialog.h"
#include "pictures/TextDialog.h"
#include "look/WindowPlacement.h"
#include "TextOnBoard.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QLocale>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <utility>

namespace {

constexpr QKeyCombination WriteTextKey = Qt::CTRL | Qt::Key_T;
constexpr QKeyCombination ImportPictureKey = Qt::CTRL | Qt::SHIFT | Qt::Key_I;

// The tooltip ends with the key, as those of the window's other commands do.
// `run` is done while `receiver` lives.
QAction* AddAction(QWidget& window, const QObject* receiver, const char* name, const QString& text,
                   const QString& tip, QKeyCombination key, std::function<void()> run)
{
    // Qt::Key_unknown stands for no shortcut: the action then gets an empty key list, as
    // SavePicture and SaveAnimation pass.
    const QList<QKeySequence> keys = key.key() == Qt::Key_unknown ? QList<QKeySequence>() : Keys({key});
    QAction* action = AddWindowAction(window, QString::fromLatin1(name), text, keys);
    action->setToolTip(TipWithKey(tip, keys));
    // With receiver as the context object, the connection ends when receiver is destroyed, so run
    // never reaches a deleted PictureCommands.
    QObject::connect(action, &QAction::triggered, receiver, std::move(run));
    return action;
}

QString TooLongForScrolling(const TextBitmap& text)
{
    // The German locale groups digits, so a width of 1234 columns reads "1.234"; the last number
    // is SequenceMaxFrames less ColumnCount.
    const QLocale german(QLocale::German);
    const auto mostFrames = static_cast<qulonglong>(SequenceMaxFrames);
    return QStringLiteral("Der Text ist für eine Laufschrift zu lang: Er ist %1 Spalten breit, in eine Bildfolge "
                          "von höchstens %2 Bildern passen %3. Bitte den Text kürzen.")
        .arg(german.toString(text.width), german.toString(mostFrames), german.toString(mostFrames - ColumnCount));
}

QString Quoted(const QString& path)
{
    return QuotedFileName(QFileInfo(path).fileName());
}

} // namespace

PictureCommands::PictureCommands(QWidget& window, PictureTargets targets, PictureDialog& dialog,
                                 FailureReport& report, QString fontFolder)
    : QObject(&window),
      window_(window),
      targets_(std::move(targets)),
      dialog_(dialog),
      report_(report),
      fontFolder_(std::move(fontFolder))
{
    actions_ = {
        AddAction(window, this, "WriteText", QStringLiteral("Text schreiben…"),
                  QStringLiteral("Text in einer kleinen Bitmap-Schrift auf das Muster schreiben oder als "
                                 "Laufschrift nach dem Bild einfügen"),
                  WriteTextKey, [this] { WriteText(); }),
        AddAction(window, this, "ImportPicture", QStringLiteral("Bild importieren…"),
                  QStringLiteral("Ein Bild auf das Muster bringen; ein animiertes GIF wird zu einem Bild je "
                                 "GIF-Bild, nach dem Bild eingefügt"),
                  ImportPictureKey, [this] { ImportPicture(); }),
        AddAction(window, this, "SavePicture", QStringLiteral("Als Bild speichern…"),
                  QStringLiteral("Das Muster als PNG-Bild speichern, %1- bis %2-mal 120 × 100 Pixel groß")
                      .arg(SmallestScale)
                      .arg(LargestScale),
                  QKeyCombination(Qt::Key_unknown), [this] { SavePicture(); }),
        AddAction(window, this, "SaveAnimation", QStringLiteral("Folge als GIF speichern…"),
                  QStringLiteral("Alle Bilder der Folge als animiertes GIF speichern, jedes so lange wie sein "
                                 "Bild, in der Größe, die vorher gefragt wird (%1- bis %2-mal 120 × 100 Pixel)")
                      .arg(SmallestScale)
                      .arg(LargestScale),
                  QKeyCombination(Qt::Key_unknown), [this] { SaveAnimation(); }),
    };
}

bool PictureCommands::DialogOpen() const
{
    // Both are QPointers, null once their object is deleted; a dialog counts while visible, a
    // LongWork while Running, so a command used during an import's progress does nothing.
    return (open_ && open_->isVisible()) || (working_ && working_->Running());
}

void PictureCommands::OpenPreviewing(QDialog* dialog)
{
    // finished comes for accept and reject alike, so the board picture always goes back to the
    // current frame; this connection is made before OpenBeside's deleteLater.
    connect(dialog, &QDialog::finished, this, [this] { targets_.endPreview(); });
    OpenBeside(dialog);
}

// Beside the window, so that the preview on the board picture shows whole.
void PictureCommands::OpenBeside(QDialog* dialog)
{
    // Deleted once control returns to the event loop after closing; open_ then turns null by
    // itself.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    open_ = dialog;
    dialog->adjustSize();
    // Widened to WidthShowingTitle when adjustSize leaves it narrower, and moved beside the window
    // before open() shows it.
    dialog->resize(std::max(dialog->width(), WidthShowingTitle(*dialog)), dialog->height());
    MoveBeside(*dialog, window_);
    dialog->open();
}

void PictureCommands::WriteText()
{
    if (DialogOpen())
        return;
    // Fonts are looked up on each use, so the folder is only read when the command is used.
    std::vector<BitmapFont> fonts = AvailableBitmapFonts(fontFolder_);
    if (fonts.empty()) {
        report_.ReportFailure(QStringLiteral("Keine Bitmap-Schrift gefunden. Bitte das Paket xfonts-base installieren."));
        return;
    }
    auto* dialog = new TextDialog(std::move(fonts), &window_);
    connect(dialog, &TextDialog::Previewed, this, [this](const LedPattern& pattern) { targets_.preview(pattern); });
    // The board changes before accept(): accept emits finished, whose endPreview then shows the
    // already replaced current frame.
    connect(dialog, &TextDialog::PatternAsked, this, [this, dialog] {
        targets_.replaceCurrent(QStringLiteral("Text schreiben"), dialog->Placed());
        dialog->accept();
    });
    // A refusal leaves the dialog open, so the text can be shortened.
    connect(dialog, &TextDialog::ScrollingTextAsked, this, [this, dialog] {
        const TextBitmap& text = dialog->Rendered().bitmap;
        if (static_cast<std::size_t>(ScrollingFrameCount(text)) > SequenceMaxFrames) {
            report_.ReportFailure(TooLongForScrolling(text));
            return;
        }
        const QString refusal = targets_.insertAfterCurrent(QStringLiteral("Laufschrift einfügen"),
                                                            ScrollingText(text, dialog->TopRow(), dialog->DurationMs()));
        if (!refusal.isEmpty()) {
            report_.ReportFailure(refusal);
            return;
        }
        dialog->accept();
    });
    // The constructor already emitted Previewed before the connection above existed, so the first
    // preview is asked for here.
    targets_.preview(dialog->Placed());
    OpenPreviewing(dialog);
}

void PictureCommands::ImportPicture()
{
    if (DialogOpen())
        return;
    const QString path = dialog_.ChoosePicturePath(targets_.folder());
    if (path.isEmpty())
        return;
    // Shared by both callbacks: run fills it on the work's thread, and done reads it only when ran
    // is true, since a stopped read may still be writing into it.
    auto picture = std::make_shared<GreyPictureOutcome>();
    working_ = new LongWork(
        *this, window_, QStringLiteral("Bild importieren"), QStringLiteral("Das Bild %1 wird gelesen…").arg(Quoted(path)),
        [picture, path](PictureWork& work) { *picture = ReadGreyPicture(path, work); },
        [this, picture, path](const PictureWork& work, bool ran) {
            // Stopped by cancel or by PictureMostReadMs: the outcome is built by StoppedReading
            // instead of from *picture.
            if (!ran) {
                ShowImport(StoppedReading(path, work));
                return;
            }
            // Only a successful read moves where later file dialogs start.
            if (picture->ok)
                targets_.fileUsed(path);
            ShowImport(std::move(*picture));
        },
        PictureMostReadMs);
}

void PictureCommands::ShowImport(GreyPictureOutcome picture)
{
    // A cancelled read ends quietly; any other failure is reported with its message.
    if (picture.cancelled)
        return;
    if (!picture.ok) {
        report_.ReportFailure(picture.message);
        return;
    }
    auto* dialog = new PictureImportDialog(std::move(picture.frames), &window_);
    connect(dialog, &PictureImportDialog::Previewed, this,
            [this](const LedPattern& pattern) { targets_.preview(pattern); });
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const std::vector<SequenceFrame> frames = dialog->Frames();
        // One picture replaces the current frame's LEDs; several, as from an animated GIF, are
        // inserted after it as one step. The dialog is already closed here, so a refusal is only
        // reported.
        if (frames.size() == 1) {
            targets_.replaceCurrent(QStringLiteral("Bild importieren"), frames.front().pattern);
            return;
        }
        const QString refusal = targets_.insertAfterCurrent(QStringLiteral("Bilder importieren"), frames);
        if (!refusal.isEmpty())
            report_.ReportFailure(refusal);
    });
    // As in WriteText, the constructor's Previewed came before this connection existed.
    targets_.preview(dialog->FirstPattern());
    OpenPreviewing(dialog);
}

void PictureCommands::AskScaleThen(const QString& title, const std::function<void(int scale)>& write)
{
    if (DialogOpen())
        return;
    // Starts at the size last accepted, 4 at first; a cancelled dialog leaves scale_ as it was.
    auto* dialog = new ExportScaleDialog(title, scale_, &window_);
    connect(dialog, &QDialog::accepted, this, [this, dialog, write] {
        scale_ = dialog->Scale();
        write(scale_);
    });
    OpenBeside(dialog);
}

void PictureCommands::Write(const QString& title, const QString& path,
                            std::function<WriteOutcome(PictureWork&)> write)
{
    auto outcome = std::make_shared<WriteOutcome>();
    // Kept in working_ so DialogOpen refuses other commands meanwhile; the LongWork deletes itself
    // afterwards and working_ turns null.
    working_ = new LongWork(
        *this, window_, title, QStringLiteral("%1 wird geschrieben…").arg(Quoted(path)),
        [outcome, write = std::move(write)](PictureWork& work) { *outcome = write(work); },
        [this, outcome, path](const PictureWork& work, bool ran) {
            // Cancelled or out of time: the progress is already gone, nothing is reported and
            // outcome must not be read.
            if (!ran)
                return;
            // A failure after the user cancelled is not reported; any other shows its message.
            if (outcome->ok)
                targets_.fileUsed(path);
            else if (!work.Cancelled())
                report_.ReportFailure(outcome->message);
        });
}

void PictureCommands::SavePicture()
{
    const QString title = QStringLiteral("Als Bild speichern");
    AskScaleThen(title, [this, title](int scale) {
        const QString path = dialog_.ChoosePngPath(targets_.folder(), QStringLiteral("muster.png"));
        if (path.isEmpty())
            return;
        // The pattern is copied now, on the window's thread, so the work's thread never calls
        // targets_; WriteBoardPng is not given the PictureWork.
        Write(title, path, [path, pattern = targets_.currentPattern(), scale](PictureWork&) {
            return WriteBoardPng(path, pattern, scale);
        });
    });
}

void PictureCommands::SaveAnimation()
{
    const QString title = QStringLiteral("Folge als GIF speichern");
    AskScaleThen(title, [this, title](int scale) {
        const QString path = dialog_.ChooseGifPath(targets_.folder(), QStringLiteral("bildfolge.gif"));
        if (path.isEmpty())
            return;
        // All frames are copied here likewise; unlike the PNG writer, the GIF writer gets a
        // pointer to the PictureWork.
        Write(title, path, [path, frames = targets_.allFrames(), scale](PictureWork& work) {
            return WriteAnimationGif(path, frames, scale, &work);
        });
    });
}
