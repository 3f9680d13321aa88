#pragma once

#include <QObject>

// The main window's palette and font on every window the program opens
// beside it: dialogs, message boxes, menus, the progress window. A window
// that sets its own colours or font (a tooltip, a passing note) keeps them.
// Dialogs are windows of their own, to which Qt passes no parent's palette,
// and a dark desktop theme would otherwise draw them dark beside the grey
// main window.
class WindowLook : public QObject {
public:
    // Follows the windows opened while `owner` lives.
    explicit WindowLook(QObject* owner);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
