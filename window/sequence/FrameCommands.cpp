/*
 * Creates the commands on several chosen frames as main-window actions. Add binds each one to a
 * member function and collects it in actions_ in menu order. Only the three clipboard actions get
 * keys, and they are also kept in clipboard_ so that AttachTo can add them to the strip. Every
 * document edit returns a refusal text, which Report passes to the failure report only when it is
 * not empty.
 */
#include "sequence/FrameCommands.h"

#include "actions/ActionKeys.h"
#include "board/BoardPicture.h"
#include "files/FailureReport.h"
#include "files/FileCommands.h"
#include "PatternDocument.h"
#include "sequence/FrameClipboard.h"
#include "sequence/FrameStrip.h"
#include "sequence/MotionDialog.h"
#include "look/WindowPlacement.h"

#include <QAction>
#include <QWidget>

FrameCommands::FrameCommands(QWidget& window, PatternDocument& document, FileCommands& files, FailureReport& report,
                             BoardPicture& picture)
    : QObject(&window), window_(window), document_(document), files_(files), report_(report), picture_(picture)
{
    Add("ReverseFrames", QStringLiteral("Umkehren"), &FrameCommands::Reverse);
    Add("PingPongFrames", QStringLiteral("Hin und zurück"), &FrameCommands::PingPong);
    // The keys act on frames only while the strip has the keyboard; in the
    // rest of the window they keep their meaning. The main window holds
    // them for its menu.
    const QList<std::pair<QAction*, QKeyCombination>> clipboard{
        {Add("CutFrames", QStringLiteral("Bilder ausschneiden"), &FrameCommands::Cut), Qt::CTRL | Qt::Key_X},
        {Add("CopyFrames", QStringLiteral("Bilder kopieren"), &FrameCommands::Copy), Qt::CTRL | Qt::Key_C},
        {Add("PasteFrames", QStringLiteral("Bilder einfügen"), &FrameCommands::Paste), Qt::CTRL | Qt::Key_V},
    };
    for (const auto& [action, key] : clipboard) {
        // These are the only actions given keys, so Unkeyed returns all the other actions.
        SetActionKeys(*action, Keys({key}));
        action->setShortcutContext(Qt::WidgetShortcut);
        clipboard_.append(action);
    }
    Add("InsertSequence", QStringLiteral("Folge einfügen…"), &FrameCommands::InsertSequence);
    Add("MoveMotion", QStringLiteral("Bewegen…"), &FrameCommands::Motion);
}

QList<QAction*> FrameCommands::Unkeyed() const
{
    QList<QAction*> unkeyed;
    // Keeps the menu order of actions_.
    for (QAction* action : actions_)
        if (action->shortcuts().isEmpty())
            unkeyed.append(action);
    return unkeyed;
}

void FrameCommands::AttachTo(FrameStrip& strip) const
{
    strip.addActions(clipboard_);
}

QAction* FrameCommands::Add(const char* name, const QString& text, void (FrameCommands::*run)())
{
    auto* action = new QAction(text, &window_);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, run);
    window_.addAction(action);
    actions_.append(action);
    return action;
}

void FrameCommands::Report(const QString& refusal)
{
    if (!refusal.isEmpty())
        report_.ReportFailure(refusal);
}

void FrameCommands::Reverse()
{
    Report(document_.ReverseFrames());
}

void FrameCommands::PingPong()
{
    Report(document_.PingPongFrames());
}

void FrameCommands::Cut()
{
    // Copying first puts the frames on the clipboard even if the cut is then refused.
    Copy();
    Report(document_.CutFrames());
}

void FrameCommands::Copy()
{
    // The export line goes along so that the clipboard text is a complete sequence file.
    PutFramesOnClipboard(ChosenFrames(document_.Frames(), document_.Chosen()), document_.Frames().exportLine);
}

void FrameCommands::Paste()
{
    const ClipboardFrames pasted = FramesFromClipboard();
    // A clipboard without frames is reported and leaves the document untouched.
    if (!pasted.refusal.isEmpty()) {
        Report(pasted.refusal);
        return;
    }
    Report(document_.InsertFrames(QStringLiteral("Bilder einfügen"), pasted.frames));
}

void FrameCommands::InsertSequence()
{
    files_.InsertSequence();
}

void FrameCommands::Motion()
{
    // The dialog deletes itself when closed. While it is open, its previews replace the board
    // picture's pattern.
    auto* dialog = new MotionDialog(document_.Pattern(), &window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &MotionDialog::Previewed, &picture_, &BoardPicture::SetPattern);
    connect(dialog, &QDialog::finished, this, [this, dialog](int result) {
        // The picture goes back to the document's pattern whether the dialog was accepted or not.
        // Only accepted frames are inserted, as one edit named "Bewegen".
        picture_.SetPattern(document_.Pattern());
        if (result == QDialog::Accepted)
            Report(document_.InsertFrames(QStringLiteral("Bewegen"), dialog->Frames()));
    });
    // Beside the window, so that the board picture's preview stays in view.
    dialog->adjustSize();
    MoveBeside(*dialog, window_);
    // open() shows the dialog window-modal and returns at once, so the result is handled in
    // finished.
    dialog->open();
}
