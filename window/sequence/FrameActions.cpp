/*
 * Builds the single-frame commands as actions of the main window and keeps their enabled state in
 * step with the document. Add turns each document edit into an action that first calls show, then
 * runs the edit, and hands any non-empty refusal to the failure report. FollowDocument runs once
 * at construction and again whenever the current or chosen frames change. Loop and onion skin are
 * plain checkable actions with no edit behind them.
 */
#include "sequence/FrameActions.h"

#include "actions/ActionKeys.h"
#include "files/FailureReport.h"
#include "PatternDocument.h"

#include <QAction>
#include <QWidget>

#include <utility>

FrameActions::FrameActions(QWidget& window, PatternDocument& document, FailureReport& report,
                           std::function<void()> show)
    : QObject(&window), window_(window), document_(document), report_(report), show_(std::move(show))
{
    newFrame = Add("NewFrame", QStringLiteral("Neues Bild"), Qt::CTRL | Qt::Key_N, [this] { return document_.NewFrame(); });
    duplicate = Add("DuplicateFrame", QStringLiteral("Bild duplizieren"), Qt::CTRL | Qt::Key_D,
                    [this] { return document_.DuplicateFrame(); });
    deleteFrame = Add("DeleteFrame", QStringLiteral("Bild löschen"), Qt::Key_Delete,
                      [this] { return document_.DeleteFrame(); });
    moveLeft = Add("MoveFrameLeft", QStringLiteral("Bild nach links verschieben"), Qt::CTRL | Qt::SHIFT | Qt::Key_Left,
                   [this] { return document_.ShiftFrames(-1); });
    moveRight = Add("MoveFrameRight", QStringLiteral("Bild nach rechts verschieben"),
                    Qt::CTRL | Qt::SHIFT | Qt::Key_Right, [this] { return document_.ShiftFrames(1); });
    // The grid's Delete is not a frame's.
    deleteFrame->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Once removed from the window, the Delete key works only on widgets the action is later added
    // to, and on their children.
    window_.removeAction(deleteFrame);

    loop = new QAction(QStringLiteral("Endlos"), &window_);
    loop->setObjectName(QStringLiteral("LoopAction"));
    loop->setCheckable(true);
    onionSkin = new QAction(QStringLiteral("Vorheriges Bild zeigen"), &window_);
    onionSkin->setObjectName(QStringLiteral("OnionSkinAction"));
    onionSkin->setCheckable(true);
    onionSkin->setToolTip(QStringLiteral("Die LEDs des Bildes davor auf dem Bild der Platine zeigen"));
    window_.addActions({loop, onionSkin});

    connect(&document_, &PatternDocument::CurrentChanged, this, &FrameActions::FollowDocument);
    connect(&document_, &PatternDocument::ChosenChanged, this, &FrameActions::FollowDocument);
    FollowDocument();
}

QAction* FrameActions::Add(const char* name, const QString& text, QKeyCombination key, std::function<QString()> edit)
{
    auto* action = new QAction(text, &window_);
    action->setObjectName(QString::fromLatin1(name));
    SetActionKeys(*action, Keys({key}));
    // The edit is moved into the lambda. Calling show_ before the edit lets the user see what it
    // changes.
    connect(action, &QAction::triggered, this, [this, edit = std::move(edit)] {
        show_();
        const QString refusal = edit();
        if (!refusal.isEmpty())
            report_.ReportFailure(refusal);
    });
    window_.addAction(action);
    return action;
}

void FrameActions::FollowDocument()
{
    const FrameChoice& chosen = document_.Chosen();
    const std::size_t frames = document_.Frames().frames.size();
    // With a single frame, deleting is off.
    deleteFrame->setEnabled(frames > 1);
    // Relies on at least one chosen frame, with the lowest first and the highest last. With 5
    // frames, a last chosen frame of 4 gives 4 + 1 < 5, which is false, so moving right is off.
    moveLeft->setEnabled(chosen.frames.front() > 0);
    moveRight->setEnabled(chosen.frames.back() + 1 < frames);
}
