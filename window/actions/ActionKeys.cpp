#include "actions/ActionKeys.h"

#include <QAction>

void SetActionKeys(QAction& action, const QList<QKeySequence>& keys)
{
    action.setShortcuts(keys);
    action.setShortcutContext(Qt::WindowShortcut);
    action.setShortcutVisibleInContextMenu(true);
    const QString text = action.text();
    action.setToolTip(keys.isEmpty() ? text
                                     : QStringLiteral("%1 (%2)").arg(text, keys.front().toString(QKeySequence::NativeText)));
}
