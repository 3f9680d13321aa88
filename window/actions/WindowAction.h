#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class QWidget;

// One of the window's commands: named `name` for the tests and the screen
// reader, its keys shown and working as SetActionKeys has them, added to
// `window` so that the keys work wherever the window is active.
QAction* AddWindowAction(QWidget& window, QAction* action, const QString& name, const QList<QKeySequence>& keys);

// The same for a new action with the caption `text`, owned by `window`.
QAction* AddWindowAction(QWidget& window, const QString& name, const QString& text, const QList<QKeySequence>& keys);
