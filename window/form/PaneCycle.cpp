/*
 * Gives the window two actions, F6 and Shift+F6, which call Go with +1 or -1. Go asks for the
 * panes again on each call and drops hidden or disabled ones. It then finds the pane holding the
 * keyboard and moves to its neighbour, wrapping at either end.
 */
#include "form/PaneCycle.h"

#include "actions/ActionKeys.h"

#include <QAction>
#include <QApplication>
#include <QWidget>

#include <utility>

PaneCycle::PaneCycle(QWidget& window, std::function<QList<QWidget*>()> panes)
    : QObject(&window), panes_(std::move(panes))
{
    next_ = new QAction(QStringLiteral("Nächster Bereich"), &window);
    next_->setObjectName(QStringLiteral("NextPane"));
    SetActionKeys(*next_, Keys({Qt::Key_F6}));
    connect(next_, &QAction::triggered, this, [this] { Go(1); });
    previous_ = new QAction(QStringLiteral("Vorheriger Bereich"), &window);
    previous_->setObjectName(QStringLiteral("PreviousPane"));
    SetActionKeys(*previous_, Keys({Qt::SHIFT | Qt::Key_F6}));
    connect(previous_, &QAction::triggered, this, [this] { Go(-1); });
    window.addActions({next_, previous_});
}

void PaneCycle::Go(int step)
{
    // The list is fetched on each press, so a pane shown after construction is included.
    QList<QWidget*> panes = panes_();
    panes.removeIf([](const QWidget* pane) { return !pane->isVisible() || !pane->isEnabled(); });
    if (panes.isEmpty())
        return;
    // The pane the keyboard is in: a field's own editor is part of it.
    const QWidget* focused = QApplication::focusWidget();
    // The loop does not stop at the first match, so when nested panes both contain the focus, the
    // later one in the list counts.
    qsizetype at = -1;
    for (qsizetype pane = 0; pane < panes.size(); ++pane)
        if (focused != nullptr && (focused == panes[pane] || panes[pane]->isAncestorOf(focused)))
            at = pane;
    const qsizetype count = panes.size();
    // From outside every pane, F6 goes to the first, Shift+F6 to the last.
    const qsizetype to = at < 0 ? (step > 0 ? 0 : count - 1) : ((at + step) % count + count) % count;
    QWidget* pane = panes[to];
    if (!pane->isActiveWindow())
        pane->activateWindow();
    // The Tab or Backtab reason makes the pane react as it would to Tab or Shift+Tab.
    pane->setFocus(step > 0 ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}
