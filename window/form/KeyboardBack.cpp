#include "form/KeyboardBack.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QWindow>

KeyboardBack::KeyboardBack(QWidget& window)
    : QObject(&window), window_(window)
{
    // The file dialogs and message boxes belong to the window around
    // Form1, not to Form1: all dialogs are watched where they close.
    QCoreApplication::instance()->installEventFilter(this);
}

bool KeyboardBack::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide)
        return false;
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow() || dialog->windowHandle() == nullptr)
        return false;
    const bool hadTheKeyboard = QGuiApplication::focusWindow() == dialog->windowHandle() || handedTo_ == dialog;
    if (!hadTheKeyboard)
        return false;
    const QWidget* ours = window_.window();
    for (QWidget* owner = dialog->parentWidget(); owner != nullptr; owner = owner->parentWidget())
        if (owner == ours) {
            handedTo_ = dialog->parentWidget()->window();
            handedTo_->activateWindow();
            break;
        }
    return false;
}
