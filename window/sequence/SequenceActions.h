#pragma once

#include "actions/PatternActions.h"

#include <QList>
#include <QObject>
#include <QSize>

#include <memory>

class BoardPicture;
class FailureReport;
class FileCommands;
class FrameActions;
class FrameCommands;
class QDockWidget;
class OnionSkin;
class PatternDocument;
class PlayClock;
class QAction;
class QWidget;
class SequencePlayer;
class SequenceWindow;
class SteadyPlayClock;

// What the main window has of sequences: the dock "Bildfolge" under the
// board with the sequence's controls (SequenceWindow), hidden at start and
// shown or hidden by "Bildfolge anzeigen" (Ctrl+B); "Abspielen" /
// "Anhalten" (F5), "Programmzeilen der Folge kopieren" (Ctrl+Shift+C), the
// commands on frames (FrameActions) and the sequence's files: "Folge
// speichern…", "Folge laden…", "Neue Folge" and "Musterdateien als Bilder
// einfügen…". The controls, the player and the onion skin are made the
// first time they are needed, so a person who never opens a sequence starts
// the program without them. A sequence file opened in any way shows the
// dock; whether it floats, and where, is kept across runs. The dock follows
// the window's zoom.
class SequenceActions : public QObject {
    Q_OBJECT

public:
    // Everything given must outlive the actions; `clock` may be null for
    // the system's steady clock.
    SequenceActions(QWidget& mainWindow, PatternDocument& document, FileCommands& files, FailureReport& report,
                    const PatternActions& patternActions, BoardPicture& picture, PlayClock* clock);
    ~SequenceActions() override;

    // The entries of the main window's context menu.
    QList<QAction*> MenuEntries() const { return {showWindow_}; }

    QAction* ShowWindowAction() const { return showWindow_; }
    QAction* PlayAction() const { return play_; }
    QAction* CopyLinesAction() const { return copyLines_; }
    QAction* SaveSequenceAction() const { return saveSequence_; }
    QAction* LoadSequenceAction() const { return loadSequence_; }
    QAction* NewSequenceAction() const { return newSequence_; }
    QAction* InsertPatternFilesAction() const { return insertPatternFiles_; }
    // The commands on the chosen frames, in the order of the menu.
    QList<QAction*> ChosenFrameActions() const;

    // The dock, for the window that holds the main window to dock.
    QDockWidget* Dock() const { return dock_; }
    const FrameActions& Frames() const { return *frames_; }

    // Shows the dock with the sequence's controls.
    void ShowWindow();
    void HideWindow();

    // The dock's title and controls at the window's zoom (1.5 for 150 %);
    // floating, the dock grows or shrinks by as much.
    void SetZoom(qreal zoom);

signals:
    // The program lines of `frames` frames were put on the clipboard.
    void LinesCopied(std::size_t frames);

private:
    SequencePlayer& Player();
    void CopyLines();

    QWidget& main_;
    PatternDocument& document_;
    FileCommands& files_;
    FailureReport& report_;
    PatternActions patternActions_;
    BoardPicture& picture_;
    PlayClock* clock_;
    qreal zoom_ = 1;
    QSizeF floatingAt100_;
    QSize floatingSize_;

    QAction* showWindow_ = nullptr;
    QAction* play_ = nullptr;
    QAction* copyLines_ = nullptr;
    QAction* saveSequence_ = nullptr;
    QAction* loadSequence_ = nullptr;
    QAction* newSequence_ = nullptr;
    QAction* insertPatternFiles_ = nullptr;
    FrameActions* frames_ = nullptr;
    QDockWidget* dock_ = nullptr;

    std::unique_ptr<SteadyPlayClock> steadyClock_;
    FrameCommands* frameCommands_ = nullptr;
    SequencePlayer* player_ = nullptr;
    OnionSkin* onionSkin_ = nullptr;
    SequenceWindow* window_ = nullptr;
};
