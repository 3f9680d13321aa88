#pragma once

#include "actions/PatternActions.h"
#include "ByteList.h"
#include "draw/DrawActions.h"
#include "help/HelpActions.h"
#include "menus/MenuBar.h"
#include "PatternDocument.h"

#include <QWidget>

class BoardPicture;
class CaptionButton;
class ExportCommand;
class ProgramCommand;
class FailureReport;
class FileCommands;
class LedGrid;
class PaneCycle;
class PathLabel;
class PatternDialog;
class PatternMenu;
class PictureCommands;
class QDockWidget;
class PlayClock;
class ProgramLinesPanel;
class QLabel;
class QLineEdit;
class SequenceActions;
class StatusLine;
class WindowZoom;

// The main window: the board picture with one indicator per LED, the grid of
// 120 LED toggles, the program-lines panel and the five commands, all views
// of one pattern document. Its controls carry their names as objectName
// (Check1 ... Check121, Shape1 ... Shape120, Command1, Command2, Command6,
// Command7, Text2, Text3, Label1, Label2, Label3, Image1), so tests and
// accessibility tools find them.
//
// Besides the buttons: the window's actions (PatternActions.h) with their
// keys, strokes of the mouse across the grid and the picture, a context
// menu on both, and a .LED file dropped on the window is loaded as a load
// would after its dialog (a .LEDS file as a sequence). The sequence's dock
// comes from here (SequenceActions.h). Closing asks first when no file
// holds the LEDs on screen, or the sequence. The menu bar's entries are
// the window's own actions (Menus()), for the main window that holds it.
// A dialog of the window that closes gives the keyboard back to it.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The dialog and the report must outlive the window. A sequence plays
    // by the system's steady clock, or by `clock`.
    Form1(PatternDialog& dialog, FailureReport& report, QWidget* parent = nullptr);
    Form1(PatternDialog& dialog, FailureReport& report, PlayClock& clock, QWidget* parent = nullptr);
    ~Form1() override;

    // The patterns the window shows and edits, for what keeps them beside
    // the window (the recovery file).
    PatternDocument& Document() { return document_; }

    // The byte list (List1) as the commands left it.
    const ByteList& List1() const { return document_.List1(); }

    // Loads the file as the load command does after its dialog (also for a file named at start).
    void LoadFile(const QString& path);

    // The entries of the menu bar, every one an action of this window.
    MenuEntries Menus() const;
    // The sequence's dock, hidden until asked for, for the window that
    // holds this one to dock under it.
    QDockWidget* SequenceDock() const;
    // The status line, for the window that holds this one to put under it;
    // the notes of the window go there.
    StatusLine* Status() const { return status_; }

    // Whether the window may close, asking first when a file does not hold
    // what closing would lose; the sequence window goes with it.
    bool AgreeToClose();

    // The window's zoom, its actions and the step shown (WindowZoom.h).
    // Every control stands where the layout table puts it times the zoom,
    // its text and look that much larger; the window is as large as its
    // client area at that zoom.
    WindowZoom& Zoom() const { return *zoom_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Form1(PatternDialog& dialog, FailureReport& report, PlayClock* clock, QWidget* parent);

    void BuildControls();
    void ConnectDocument();
    void ConnectCommands(PatternDialog& dialog, PlayClock* clock);

    void ShowAtZoom(int percent);
    void OpenMenuOnFocusedLed();
    void Clear();
    void CopyLines();
    void PasteLines();
    void PasteOnAllFrames();

    PatternDocument document_;
    FailureReport& report_;
    FileCommands* files_ = nullptr;
    PatternMenu* menu_ = nullptr;
    SequenceActions* sequence_ = nullptr;
    PictureCommands* pictures_ = nullptr;
    ExportCommand* export_ = nullptr;
    ProgramCommand* intoProgram_ = nullptr;
    PatternActions actions_;
    HelpActions help_;
    DrawingInput* drawing_ = nullptr;
    DrawActions draw_;
    WindowZoom* zoom_ = nullptr;
    PaneCycle* panes_ = nullptr;

    QLabel* heading_ = nullptr;
    QLabel* pictureHeading_ = nullptr;
    BoardPicture* boardPicture_ = nullptr;
    ProgramLinesPanel* linesPanel_ = nullptr;
    LedGrid* ledGrid_ = nullptr;
    CaptionButton* clearButton_ = nullptr;
    CaptionButton* showLinesButton_ = nullptr;
    CaptionButton* createLinesButton_ = nullptr;
    CaptionButton* saveButton_ = nullptr;
    CaptionButton* loadButton_ = nullptr;
    QLineEdit* folderField_ = nullptr;
    PathLabel* pathLabel_ = nullptr;
    // Made here, held by the main window once it takes it.
    StatusLine* status_ = nullptr;
};
