/*
 * Sets up the program-lines field's frame, scroll bars, Tab and drop behaviour once, and hands
 * every event to KeepOpaqueAfterPolish after the base class has handled it.
 */
#include "ProgramLinesPanel.h"

#include "OpaqueAfterPolish.h"

ProgramLinesPanel::ProgramLinesPanel(QWidget* parent)
    : QPlainTextEdit(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTabChangesFocus(true);
    setAcceptDrops(false);
}

bool ProgramLinesPanel::event(QEvent* event)
{
    // The base handling comes first, and its result is returned unchanged whatever the helper
    // does.
    const bool handled = QPlainTextEdit::event(event);
    KeepOpaqueAfterPolish(*this, *event);
    return handled;
}
