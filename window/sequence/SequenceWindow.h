#pragma once

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <functional>

class FailureReport;
class FileCommands;
class FrameCommands;
class FrameStrip;
class FrameStripModel;
class OnionSkin;
class PatternDocument;
class QAction;
class QCheckBox;
class QLineEdit;
class QSpinBox;
class SequencePlayer;

// The actions the sequence window shares with the main window: one action
// for each key in both, and the sequence's files, which the main window's
// menu offers too.
struct SharedSequenceActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    QAction* play = nullptr;
    QAction* copyLines = nullptr;
    QAction* open = nullptr;
    QAction* save = nullptr;
    QAction* saveSequence = nullptr;
    QAction* loadSequence = nullptr;
    QAction* newSequence = nullptr;
    QAction* insertPatternFiles = nullptr;
};

// The sequence window ("Bildfolge", SequenceWindow): the strip of every
// frame (FrameStrip), whose current frame is the one the main window shows
// and where several frames may be chosen (StripChoice), the commands on the
// chosen frames and their durations (FrameCommands too), playing, the previous
// frame on the board picture, the export line, and the sequence's files.
// Each command is an action on a button of the same objectName, its key in
// its tooltip; the window's own keys (Ctrl+N, Ctrl+D, Delete, Ctrl+Shift+Left
// and Right) work in it alone, undo and redo, Ctrl+O, Ctrl+S, F5 and
// Ctrl+Shift+C in both windows. Closing it only hides it.
class SequenceWindow : public QWidget {
    Q_OBJECT

public:
    // Everything given must outlive the window; `owner` is the main window.
    SequenceWindow(PatternDocument& document, FileCommands& files, FailureReport& report,
                   const SharedSequenceActions& shared, SequencePlayer& player, OnionSkin& onionSkin,
                   const FrameCommands& frameCommands, QWidget* owner);
    ~SequenceWindow() override;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                       const std::function<void()>& run);
    QWidget* ButtonFor(QAction* action);
    void BuildControls(const SharedSequenceActions& shared, SequencePlayer& player, OnionSkin& onionSkin,
                       const FrameCommands& frameCommands);
    void Report(const QString& refusal);
    void FollowDocument();
    void ShowExportLine();
    void MoveCurrentBy(int step);

    PatternDocument& document_;
    FileCommands& files_;
    FailureReport& report_;

    FrameStripModel* model_ = nullptr;
    FrameStrip* strip_ = nullptr;
    QAction* deleteFrame_ = nullptr;
    QAction* moveLeft_ = nullptr;
    QAction* moveRight_ = nullptr;
    QSpinBox* duration_ = nullptr;
    QLineEdit* exportLine_ = nullptr;
};
