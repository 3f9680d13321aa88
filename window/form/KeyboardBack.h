#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// When a dialog of the window (or a dialog of one of its dialogs) closes
// while it has the keyboard, the window it stood on takes the keyboard
// back, so that the next key acts there at once, also where no window
// manager hands it back. A dialog that closes while the program is in the
// background pulls nothing forward.
class KeyboardBack : public QObject {
public:
    explicit KeyboardBack(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window_;
    // The window last handed the keyboard, which may close before the
    // system has given it: a file dialog right after its question.
    QPointer<QWidget> handedTo_;
};
