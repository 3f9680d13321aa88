#pragma once

#include <QList>
#include <QObject>

class BoardPicture;
class FailureReport;
class FileCommands;
class FrameStrip;
class PatternDocument;
class QAction;
class QWidget;

// The commands on the chosen frames beyond those of one frame: "Umkehren",
// "Hin und zurück", cut, copy and paste of frames (Ctrl+X, Ctrl+C, Ctrl+V
// while the strip has the keyboard; FrameClipboard), "Folge einfügen…" and
// "Bewegen…" (MotionDialog, previewed on the board picture). Each is an
// action by objectName: ReverseFrames, PingPongFrames, CutFrames,
// CopyFrames, PasteFrames, InsertSequence, MoveMotion, all of the main
// window. The clipboard's keys are the strip's alone (Qt::WidgetShortcut),
// so that elsewhere the keys keep their meaning.
class FrameCommands : public QObject {
    Q_OBJECT

public:
    // Everything given must outlive the commands; `window` is the main window.
    FrameCommands(QWidget& window, PatternDocument& document, FileCommands& files, FailureReport& report,
                  BoardPicture& picture);

    // In the order a menu lists them.
    QList<QAction*> Actions() const { return actions_; }
    // Those without a key, for buttons.
    QList<QAction*> Unkeyed() const;
    // The strip gets the clipboard's keys.
    void AttachTo(FrameStrip& strip) const;

private:
    QAction* Add(const char* name, const QString& text, void (FrameCommands::*run)());
    void Report(const QString& refusal);
    void Reverse();
    void PingPong();
    void Cut();
    void Copy();
    void Paste();
    void InsertSequence();
    void Motion();

    QWidget& window_;
    QList<QAction*> clipboard_;
    PatternDocument& document_;
    FileCommands& files_;
    FailureReport& report_;
    BoardPicture& picture_;
    QList<QAction*> actions_;
};
