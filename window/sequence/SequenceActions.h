#pragma once

#include "actions/PatternActions.h"

#include <QList>
#include <QObject>

#include <memory>

class BoardPicture;
class FailureReport;
class FileCommands;
class FrameCommands;
class OnionSkin;
class PatternDocument;
class PlayClock;
class QAction;
class QWidget;
class SequencePlayer;
class SequenceWindow;
class SteadyPlayClock;

// What the main window has of sequences: "Bildfolge…" (Ctrl+B), which opens
// the sequence window, "Abspielen" / "Anhalten" (F5) and "Programmzeilen
// der Folge kopieren" (Ctrl+Shift+C), actions of both windows, and the
// sequence's files: "Folge speichern…", "Folge laden…", "Neue Folge" and
// "Musterdateien als Bilder einfügen…". The sequence
// window, its player and its onion skin are made the first time they are
// needed, so a person who never opens a sequence starts the program without
// them. A sequence file opened in any way shows the window.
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
    QList<QAction*> FrameActions() const;

    // Shows the sequence window, beside the main window the first time.
    void ShowWindow();
    // Hides it with the main window, so that closing that one ends the
    // program.
    void HideWindow();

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

    QAction* showWindow_ = nullptr;
    QAction* play_ = nullptr;
    QAction* copyLines_ = nullptr;
    QAction* saveSequence_ = nullptr;
    QAction* loadSequence_ = nullptr;
    QAction* newSequence_ = nullptr;
    QAction* insertPatternFiles_ = nullptr;

    std::unique_ptr<SteadyPlayClock> steadyClock_;
    FrameCommands* frameCommands_ = nullptr;
    SequencePlayer* player_ = nullptr;
    OnionSkin* onionSkin_ = nullptr;
    SequenceWindow* window_ = nullptr;
};
