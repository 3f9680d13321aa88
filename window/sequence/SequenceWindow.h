#pragma once

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <functional>

class FailureReport;
class FileCommands;
class FrameActions;
class FrameCommands;
class FrameStrip;
class FrameStripModel;
class PatternDocument;
class QAction;
class QCheckBox;
class QLineEdit;
class QSpinBox;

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
    const FrameActions* frames = nullptr;
};

// The sequence's controls (SequenceWindow), shown in the main window's dock
// "Bildfolge": the strip of every frame (FrameStrip), whose current frame is
// the one the main window shows and where several frames may be chosen
// (StripChoice), the commands on the frames (FrameActions) and on the chosen
// frames (FrameCommands), their durations, playing, the previous frame on
// the board picture, the export line, and the sequence's files. Each
// command is an action on a button of the same objectName, its key in its
// tooltip; "Endlos" and "Vorheriges Bild zeigen" are check boxes of the
// actions of those names. The keys of the main window work here too, and
// Delete deletes the chosen frames. At a zoom of the window the controls'
// texts and the frames' pictures are that much larger.
class SequenceWindow : public QWidget {
    Q_OBJECT

public:
    // Everything given must outlive the controls.
    SequenceWindow(PatternDocument& document, FileCommands& files, FailureReport& report,
                   const SharedSequenceActions& shared, const FrameCommands& frameCommands, QWidget* parent);
    ~SequenceWindow() override;

    // The window's zoom (1.5 for 150 %); 1 at start.
    void SetZoom(qreal zoom);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QAction* AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                       const std::function<void()>& run);
    QWidget* ButtonFor(QAction* action);
    QCheckBox* CheckBoxFor(QAction* action, const char* name);
    void BuildControls(const SharedSequenceActions& shared, const FrameCommands& frameCommands);
    void Report(const QString& refusal);
    void FollowDocument();
    void ShowExportLine();

    PatternDocument& document_;
    FileCommands& files_;
    FailureReport& report_;

    FrameStripModel* model_ = nullptr;
    FrameStrip* strip_ = nullptr;
    QSpinBox* duration_ = nullptr;
    QLineEdit* exportLine_ = nullptr;
};
