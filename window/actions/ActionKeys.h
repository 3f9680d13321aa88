#pragma once

#include <QKeyCombination>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <initializer_list>

class QAction;

// An action's keys, shown in menus and in its tooltip: "Invertieren (Strg+I)".
// The keys work while the action's window is active (Qt::WindowShortcut).
void SetActionKeys(QAction& action, const QList<QKeySequence>& keys);

// `tip` followed by the first of `keys` in brackets, as those tooltips end.
QString TipWithKey(const QString& tip, const QList<QKeySequence>& keys);

inline QList<QKeySequence> Keys(std::initializer_list<QKeyCombination> keys)
{
    return QList<QKeySequence>(keys.begin(), keys.end());
}
