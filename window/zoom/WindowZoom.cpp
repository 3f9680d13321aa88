#include "zoom/WindowZoom.h"

#include "actions/ActionKeys.h"
#include "zoom/RememberedZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

#include <algorithm>

namespace {

QAction* Add(QWidget& window, const QString& name, const QString& text, const QList<QKeySequence>& keys)
{
    auto* action = new QAction(text, &window);
    action->setObjectName(name);
    SetActionKeys(*action, keys);
    window.addAction(action);
    return action;
}

int StepIndex(int percent)
{
    return static_cast<int>(std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) - ZoomSteps.begin());
}

} // namespace

WindowZoom::WindowZoom(QWidget& window)
    : QObject(&window)
{
    // Ctrl+= too: where the plus lies on the same key, one need not hold
    // Shift.
    zoomIn_ = Add(window, QStringLiteral("ZoomIn"), QStringLiteral("Vergrößern"),
                  Keys({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}));
    zoomOut_ = Add(window, QStringLiteral("ZoomOut"), QStringLiteral("Verkleinern"), Keys({Qt::CTRL | Qt::Key_Minus}));
    actualSize_ = Add(window, QStringLiteral("ZoomReset"), QStringLiteral("Originalgröße"), Keys({Qt::CTRL | Qt::Key_0}));
    connect(zoomIn_, &QAction::triggered, this, [this] {
        const int at = StepIndex(percent_);
        Choose(ZoomSteps[static_cast<std::size_t>(std::min(at + 1, static_cast<int>(ZoomSteps.size()) - 1))]);
    });
    connect(zoomOut_, &QAction::triggered, this, [this] {
        Choose(ZoomSteps[static_cast<std::size_t>(std::max(StepIndex(percent_) - 1, 0))]);
    });
    connect(actualSize_, &QAction::triggered, this, [this] { Choose(ZoomSteps.front()); });

    steps_ = new QActionGroup(this);
    for (const int percent : ZoomSteps) {
        QAction* step = Add(window, QStringLiteral("Zoom%1").arg(percent), QStringLiteral("%1 %").arg(percent), {});
        step->setCheckable(true);
        steps_->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { Choose(percent); });
    }
    steps_->actions().front()->setChecked(true);
    zoomOut_->setEnabled(false);
    actualSize_->setEnabled(false);
}

void WindowZoom::Choose(int percent)
{
    SetPercent(percent);
    RememberZoom(percent_);
}

void WindowZoom::SetPercent(int percent)
{
    const int at = StepIndex(percent) < static_cast<int>(ZoomSteps.size()) ? StepIndex(percent) : 0;
    steps_->actions().at(at)->setChecked(true);
    zoomIn_->setEnabled(at + 1 < static_cast<int>(ZoomSteps.size()));
    zoomOut_->setEnabled(at > 0);
    actualSize_->setEnabled(at > 0);
    const int shown = ZoomSteps[static_cast<std::size_t>(at)];
    if (shown != percent_) {
        percent_ = shown;
        emit Changed(percent_);
    }
}

QList<QAction*> WindowZoom::MenuEntries() const
{
    QList<QAction*> entries{zoomIn_, zoomOut_, actualSize_, nullptr};
    entries += steps_->actions();
    return entries;
}
