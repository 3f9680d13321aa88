#pragma once

#include <QMainWindow>

class FailureReport;
class Form1;
class PatternDialog;
class PlayClock;

// The program's window: the menu bar above Form1, which keeps its client
// area, layout and caption, the sequence's dock under it and the status
// line (StatusLine) at the bottom; every menu
// entry is one of Form1's actions. The window is as large as what it holds
// and has no maximize button. Closing it asks as closing Form1 would.
class MainWindow : public QMainWindow {
    Q_OBJECT

public:
    // The dialog and the report must outlive the window. A sequence plays
    // by the system's steady clock, or by `clock`.
    MainWindow(PatternDialog& dialog, FailureReport& report, QWidget* parent = nullptr);
    MainWindow(PatternDialog& dialog, FailureReport& report, PlayClock& clock, QWidget* parent = nullptr);

    Form1& Form() { return *form_; }

signals:
    // The window closed, as the user agreed: nothing was to be saved, or it
    // was saved or discarded.
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    MainWindow(Form1* form, QWidget* parent);

    Form1* form_;
};
