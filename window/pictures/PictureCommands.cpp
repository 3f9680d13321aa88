#include "pictures/PictureCommands.h"

#include "files/FailureReport.h"
#include "files/PictureDialog.h"
#include "PictureExport.h"
#include "PictureImport.h"
#include "pictures/ExportScaleDialog.h"
#include "pictures/PictureImportDialog.h"
#include "pictures/TextDialog.h"
#include "TextOnBoard.h"

#include <QAction>
#include <QKeySequence>
#include <QWidget>

#include <utility>

namespace {

constexpr QKeyCombination WriteTextKey = Qt::CTRL | Qt::Key_T;
constexpr QKeyCombination ImportPictureKey = Qt::CTRL | Qt::SHIFT | Qt::Key_I;

// The tooltip ends with the key, as those of the window's other commands do.
// `run` is done while `receiver` lives.
QAction* AddAction(QWidget& window, const QObject* receiver, const char* name, const QString& text,
                   const QString& tip, QKeyCombination key, std::function<void()> run)
{
    auto* action = new QAction(text, &window);
    action->setObjectName(QString::fromLatin1(name));
    if (key.key() != Qt::Key_unknown) {
        action->setShortcut(QKeySequence(key));
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        action->setToolTip(QStringLiteral("%1 (%2)").arg(tip, QKeySequence(key).toString(QKeySequence::NativeText)));
    } else {
        action->setToolTip(tip);
    }
    QObject::connect(action, &QAction::triggered, receiver, std::move(run));
    window.addAction(action);
    return action;
}

QString TooLongForScrolling(const TextBitmap& text)
{
    return QStringLiteral("Der Text ist für eine Laufschrift zu lang: Er ist %1 Spalten breit, in eine Bildfolge "
                          "von höchstens 10 000 Bildern passen 9 988. Bitte den Text kürzen.")
        .arg(text.width);
}

QString Failure(const WriteOutcome& outcome)
{
    return outcome.ok ? QString() : outcome.message;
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
                  QStringLiteral("Das Muster als PNG-Bild speichern, 1- bis 8-mal 120 × 100 Pixel groß"),
                  QKeyCombination(Qt::Key_unknown), [this] { SavePicture(); }),
        AddAction(window, this, "SaveAnimation", QStringLiteral("Folge als GIF speichern…"),
                  QStringLiteral("Alle Bilder der Folge als animiertes GIF speichern, jedes so lange wie sein "
                                 "Bild, in der Größe, die vorher gefragt wird (1- bis 8-mal 120 × 100 Pixel)"),
                  QKeyCombination(Qt::Key_unknown), [this] { SaveAnimation(); }),
    };
}

bool PictureCommands::DialogOpen() const
{
    return open_ && open_->isVisible();
}

void PictureCommands::OpenPreviewing(QDialog* dialog)
{
    connect(dialog, &QDialog::finished, this, [this] { targets_.endPreview(); });
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    open_ = dialog;
    dialog->open();
}

void PictureCommands::WriteText()
{
    if (DialogOpen())
        return;
    std::vector<BitmapFont> fonts = AvailableBitmapFonts(fontFolder_);
    if (fonts.empty()) {
        report_.ReportFailure(QStringLiteral("Keine Bitmap-Schrift gefunden. Bitte das Paket xfonts-base installieren."));
        return;
    }
    auto* dialog = new TextDialog(std::move(fonts), &window_);
    connect(dialog, &TextDialog::Previewed, this, [this](const LedPattern& pattern) { targets_.preview(pattern); });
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
    GreyPictureOutcome picture = ReadGreyPicture(path);
    if (!picture.ok) {
        report_.ReportFailure(picture.message);
        return;
    }
    auto* dialog = new PictureImportDialog(std::move(picture.frames), &window_);
    connect(dialog, &PictureImportDialog::Previewed, this,
            [this](const LedPattern& pattern) { targets_.preview(pattern); });
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const std::vector<SequenceFrame> frames = dialog->Frames();
        if (frames.size() == 1) {
            targets_.replaceCurrent(QStringLiteral("Bild importieren"), frames.front().pattern);
            return;
        }
        const QString refusal = targets_.insertAfterCurrent(QStringLiteral("Bilder importieren"), frames);
        if (!refusal.isEmpty())
            report_.ReportFailure(refusal);
    });
    targets_.preview(dialog->FirstPattern());
    OpenPreviewing(dialog);
}

template <typename Write>
void PictureCommands::AskScaleThen(const QString& title, Write write)
{
    if (DialogOpen())
        return;
    auto* dialog = new ExportScaleDialog(title, scale_, &window_);
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater);
    connect(dialog, &QDialog::accepted, this, [this, dialog, write] {
        scale_ = dialog->Scale();
        const QString failure = write(scale_);
        if (!failure.isEmpty())
            report_.ReportFailure(failure);
    });
    open_ = dialog;
    dialog->open();
}

void PictureCommands::SavePicture()
{
    AskScaleThen(QStringLiteral("Als Bild speichern"), [this](int scale) {
        const QString path = dialog_.ChoosePngPath(targets_.folder(), QStringLiteral("muster.png"));
        return path.isEmpty() ? QString() : Failure(WriteBoardPng(path, targets_.currentPattern(), scale));
    });
}

void PictureCommands::SaveAnimation()
{
    AskScaleThen(QStringLiteral("Folge als GIF speichern"), [this](int scale) {
        const QString path = dialog_.ChooseGifPath(targets_.folder(), QStringLiteral("bildfolge.gif"));
        return path.isEmpty() ? QString() : Failure(WriteAnimationGif(path, targets_.allFrames(), scale));
    });
}
