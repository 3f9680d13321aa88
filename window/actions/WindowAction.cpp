/*
 * Registers an action with the window: SetActionKeys sets its keys and tooltip, and it also gets
 * its objectName. The second form first creates the action, with the window as its owner.
 */
#include "actions/WindowAction.h"

#include "actions/ActionKeys.h"

#include <QAction>
#include <QWidget>

QAction* AddWindowAction(QWidget& window, QAction* action, const QString& name, const QList<QKeySequence>& keys)
{
    action->setObjectName(name);
    SetActionKeys(*action, keys);
    window.addAction(action);
    return action;
}

QAction* AddWindowAction(QWidget& window, const QString& name, const QString& text, const QList<QKeySequence>& keys)
{
    return AddWindowAction(window, new QAction(text, &window), name, keys);
}
