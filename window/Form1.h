#pragma once

#include "ByteList.h"
#include "CloseGuard.h"
#include "LedPattern.h"

#include <QWidget>

#include <array>
#include <functional>

class BoardPicture;
class CaptionButton;
class FailureReport;
class Indicator;
class LedGrid;
class PathLabel;
class PatternDialog;
class PatternEdits;
class PatternMenu;
class ProgramLinesPanel;
class QLabel;
class QLineEdit;

// The main window: the board picture with one indicator per LED, the grid of
// 120 LED toggles, the program-lines panel and the five commands. Its
// controls carry their names as objectName (Check1 ... Check121, Shape1 ...
// Shape120, Command1, Command2, Command6, Command7, Text2, Text3, Label1,
// Label2, Label3, Image1), so tests and accessibility tools find them.
//
// Besides the buttons, Ctrl+S saves and Ctrl+O loads as their buttons do,
// and a .LED file dropped on the window is loaded as a load would after its
// dialog.
//
// Editing: every change of the LEDs is one step of undo (Ctrl+Z) and redo
// (Ctrl+Y, Ctrl+Shift+Z); the mouse switches LEDs in strokes across the
// grid; a context menu on the grid and the picture offers the edits of the
// whole pattern (with their own keys) and copies and pastes the program
// lines (Ctrl+C, Ctrl+V). Closing (Ctrl+Q) asks first when no file holds
// the LEDs on screen.
class Form1 : public QWidget {
    Q_OBJECT

public:
    // The dialog and the report must outlive the window.
    Form1(PatternDialog& dialog, FailureReport& report, QWidget* parent = nullptr);

    // The byte list (List1) as the commands left it.
    const ByteList& List1() const { return list1_; }

    // Loads the file as the load command does after its dialog (also for a file named at start).
    void LoadFile(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void BuildControls();
    void ConnectCommands();
    void ConnectEditing();

    void ShowProgramLines(const LedPattern& pattern);

    void CreateProgramLines();
    void Clear();
    // Whether the file was written.
    bool SavePattern();
    void LoadPattern();
    void ReadPattern(const QString& path);

    void Edit(const QString& name, const std::function<LedPattern(const LedPattern&)>& edit);
    void CopyLines();
    void PasteLines();

    PatternDialog& dialog_;
    FailureReport& report_;
    ByteList list1_;
    // The file last saved or loaded, which the save dialog proposes.
    QString currentFile_;
    CloseGuard closeGuard_;
    PatternEdits* edits_ = nullptr;
    PatternMenu* menu_ = nullptr;

    std::array<Indicator*, LedCount> indicators_{};
    BoardPicture* image1_ = nullptr;
    LedGrid* ledGrid_ = nullptr;
    ProgramLinesPanel* text3_ = nullptr;
    QLineEdit* text2_ = nullptr;
    QLabel* label1_ = nullptr;
    PathLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    CaptionButton* command1_ = nullptr;
    CaptionButton* command2_ = nullptr;
    CaptionButton* command6_ = nullptr;
    CaptionButton* command7_ = nullptr;
    CaptionButton* check121_ = nullptr;
};
