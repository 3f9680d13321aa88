/*
 * The constructor creates the dock, the main window's sequence actions and the frame actions, and
 * wires them to the document, the files and the player. The SequenceWindow, the SequencePlayer and
 * the OnionSkin are made later: by ShowWindow, by Player and by the first onion skin toggle. The
 * showWindow_ action's checked state follows the dock's visibility in both directions. zoom_ keeps
 * the last zoom, so a window made later starts at it. The destructor deletes the dock, and the
 * window inside it, before the QObject children are torn down.
 */
#include "sequence/SequenceActions.h"

#include "actions/ActionKeys.h"
#include "actions/LinesClipboard.h"
#include "actions/WindowAction.h"
#include "files/FileCommands.h"
#include "look/WindowFonts.h"
#include "PatternDocument.h"
#include "PlayClock.h"
#include "sequence/DockPlacement.h"
#include "sequence/FrameActions.h"
#include "sequence/FrameCommands.h"
#include "sequence/OnionSkin.h"
#include "sequence/SequenceWindow.h"
#include "SequencePlayer.h"

#include <QAction>
#include <QDockWidget>
#include <QLayout>
#include <QWidget>

namespace {

const QString PlayText = QStringLiteral("Abspielen");
const QString StopText = QStringLiteral("Anhalten");
// Kept as a constant because the PlayingChanged handler in Player sets this key on the action
// again after each change of its text.
constexpr QKeyCombination PlayKey = Qt::Key_F5;

} // namespace

SequenceActions::SequenceActions(QWidget& mainWindow, PatternDocument& document, FileCommands& files,
                                 FailureReport& report, const PatternActions& patternActions, BoardPicture& picture,
                                 PlayClock* clock)
    : QObject(&mainWindow), main_(mainWindow), document_(document), files_(files), report_(report),
      patternActions_(patternActions), picture_(picture), clock_(clock)
{
    // Hidden until it is asked for; docked by the window that holds the
    // main window.
    dock_ = new QDockWidget(QStringLiteral("Bildfolge"), &main_);
    dock_->setObjectName(QStringLiteral("SequenceDock"));
    dock_->setAllowedAreas(Qt::BottomDockWidgetArea);
    dock_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable
                       | QDockWidget::DockWidgetFloatable);
    dock_->hide();
    showWindow_ = AddWindowAction(main_, QStringLiteral("ShowSequence"), QStringLiteral("Bildfolge anzeigen"), Keys({Qt::CTRL | Qt::Key_B}));
    showWindow_->setCheckable(true);
    connect(showWindow_, &QAction::triggered, this, [this](bool shown) {
        if (shown) {
            ShowWindow();
            // Asked for, the frames take the keyboard.
            window_->setFocus(Qt::ShortcutFocusReason);
        } else {
            HideWindow();
        }
    });
    // Its own close button, too. A floating dock may have moved since it
    // was shown; a docked one stays where it was.
    connect(dock_, &QDockWidget::visibilityChanged, showWindow_, [this] {
        // Placement is saved here only when a floating dock hides; the topLevelChanged connection
        // below saves it on each switch between docked and floating.
        if (!dock_->isVisible() && dock_->isFloating())
            KeepDockPlacement(*dock_);
        // Keeps the checkable action in step when the dock is closed by its own button, so the
        // next trigger arrives with shown set to true and opens it again.
        showWindow_->setChecked(dock_->isVisible());
    });
    connect(dock_, &QDockWidget::topLevelChanged, this, [this] { KeepDockPlacement(*dock_); });
    frames_ = new FrameActions(main_, document_, report_, [this] { ShowWindow(); });
    // Toggling the loop before anything has played already creates the player through Player.
    connect(frames_->loop, &QAction::toggled, this, [this](bool loop) { Player().SetLooping(loop); });
    connect(frames_->onionSkin, &QAction::toggled, this, [this](bool shown) {
        // The same OnionSkin is reused on later toggles; SetShown(false) clears the ghosts without
        // deleting it.
        if (onionSkin_ == nullptr)
            onionSkin_ = new OnionSkin(document_, picture_, this);
        onionSkin_->SetShown(shown);
    });
    play_ = AddWindowAction(main_, QStringLiteral("Play"), PlayText, Keys({PlayKey}));
    connect(play_, &QAction::triggered, this, [this] { Player().PlayOrStop(); });
    copyLines_ = AddWindowAction(main_, QStringLiteral("CopySequenceLines"), QStringLiteral("Programmzeilen der Folge kopieren"),
                     Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_C}));
    connect(copyLines_, &QAction::triggered, this, &SequenceActions::CopyLines);
    saveSequence_ = AddWindowAction(main_, QStringLiteral("SaveSequence"), QStringLiteral("Folge speichern…"), {});
    connect(saveSequence_, &QAction::triggered, &files_, &FileCommands::SaveSequence);
    loadSequence_ = AddWindowAction(main_, QStringLiteral("LoadSequence"), QStringLiteral("Folge laden…"), {});
    connect(loadSequence_, &QAction::triggered, &files_, &FileCommands::LoadSequence);
    newSequence_ = AddWindowAction(main_, QStringLiteral("NewSequence"), QStringLiteral("Neue Folge"), {});
    connect(newSequence_, &QAction::triggered, &files_, &FileCommands::NewSequence);
    // The frames go where they can be seen.
    insertPatternFiles_ = AddWindowAction(main_, QStringLiteral("InsertPatternFiles"), QStringLiteral("Musterdateien als Bilder einfügen…"), {});
    connect(insertPatternFiles_, &QAction::triggered, this, [this] {
        ShowWindow();
        files_.InsertPatternFiles();
    });
    connect(&files_, &FileCommands::SequenceOpened, this, &SequenceActions::ShowWindow);
    frameCommands_ = new FrameCommands(main_, document_, files_, report_, picture_);
}

QList<QAction*> SequenceActions::ChosenFrameActions() const
{
    return frameCommands_->Actions();
}

// The controls go before the document they show, wherever their dock
// stands.
SequenceActions::~SequenceActions()
{
    // window_ is a child of the dock once setWidget has run, so it is deleted with the dock.
    delete dock_;
}

SequencePlayer& SequenceActions::Player()
{
    // The player is created on first use, from the loop toggle or from play.
    if (player_ != nullptr)
        return *player_;
    if (clock_ == nullptr) {
        // The steady clock is owned through steadyClock_ and lives as long as these actions, which
        // outlive the player made below.
        steadyClock_ = std::make_unique<SteadyPlayClock>();
        clock_ = steadyClock_.get();
    }
    player_ = new SequencePlayer(document_, *clock_, this);
    connect(player_, &SequencePlayer::PlayingChanged, play_, [this](bool playing) {
        play_->setText(playing ? StopText : PlayText);
        SetActionKeys(*play_, Keys({PlayKey}));
    });
    return *player_;
}

void SequenceActions::CopyLines()
{
    PutLinesOnClipboard(SequenceProgramLines(document_.Frames()));
    emit LinesCopied(document_.Frames().frames.size());
}

void SequenceActions::ShowWindow()
{
    // On the first show the window is built at the current zoom_, so a zoom set before the dock
    // first opens still applies.
    if (window_ == nullptr) {
        window_ = new SequenceWindow(document_, files_, report_,
                                     {patternActions_.undo, patternActions_.redo, play_, copyLines_,
                                      patternActions_.open, patternActions_.save, saveSequence_, loadSequence_,
                                      newSequence_, insertPatternFiles_, frames_},
                                     *frameCommands_, dock_);
        window_->SetZoom(zoom_);
        dock_->setWidget(window_);
        // Placement is restored only once, when the window is created; later shows keep wherever
        // the dock stands.
        RestoreDockPlacement(*dock_);
    }
    dock_->show();
    dock_->raise();
    // Also set when the dock is shown by opening a sequence file or inserting pattern files, which
    // do not go through the action.
    showWindow_->setChecked(true);
}

void SequenceActions::HideWindow()
{
    dock_->hide();
}

void SequenceActions::SetZoom(qreal zoom)
{
    // A floating dock keeps its size at 100 %, so that steps up and back
    // end where they began; resized since the last step, it starts afresh.
    if (dock_->size() != floatingSize_)
        floatingAt100_ = QSizeF(dock_->size()) / zoom_;
    zoom_ = zoom;
    dock_->setFont(ZoomedFont(Fonts().standard, zoom));
    // Laid out at once, inside out, so that the main window takes its new
    // size in one step, not by way of sizes between.
    if (window_ != nullptr) {
        window_->SetZoom(zoom);
        window_->layout()->activate();
    }
    dock_->layout()->activate();
    // A docked dock takes its size from the main window's layout.
    if (!dock_->isFloating())
        return;
    // expandedTo keeps the dock no smaller than its content needs in the new font.
    floatingSize_ = (floatingAt100_ * zoom).toSize().expandedTo(dock_->minimumSizeHint());
    dock_->resize(floatingSize_);
}
