/*
 * Gives an action keys that reach across its window, and builds tooltips that end with the first
 * key in the platform's notation.
 */
#include "actions/ActionKeys.h"

#include <QAction>

void SetActionKeys(QAction& action, const QList<QKeySequence>& keys)
{
    action.setShortcuts(keys);
    action.setShortcutContext(Qt::WindowShortcut);
    action.setShortcutVisibleInContextMenu(true);
    // The tooltip is built from the text at the time of this call.
    action.setToolTip(TipWithKey(action.text(), keys));
}

QString TipWithKey(const QString& tip, const QList<QKeySequence>& keys)
{
    return keys.isEmpty() ? tip : QStringLiteral("%1 (%2)").arg(tip, keys.front().toString(QKeySequence::NativeText));
}
