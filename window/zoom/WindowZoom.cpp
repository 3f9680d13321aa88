/*
 * Builds the window's zoom actions and keeps them in step with the percent shown. The three
 * commands and every step entry go through Choose, which shows the step and remembers it, while
 * SetPercent only shows it, settling on the nearest step at or below the one asked for that is not
 * refused. Offer stores the refusals it is given and applies them again to the step shown, so a
 * step that stops fitting goes down without being remembered. ShowOffers then enables each entry
 * and "Vergrößern" by the refusals, and gives each its tip.
 */
#include "zoom/WindowZoom.h"

#include "actions/ActionKeys.h"
#include "actions/WindowAction.h"
#include "zoom/RememberedZoom.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

#include <algorithm>

namespace {

// Gives ZoomSteps.size() where `percent` is no step, which every caller tests for.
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
    zoomIn_ = AddWindowAction(window, QStringLiteral("ZoomIn"), QStringLiteral("Vergrößern"),
                  Keys({Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}));
    zoomOut_ = AddWindowAction(window, QStringLiteral("ZoomOut"), QStringLiteral("Verkleinern"), Keys({Qt::CTRL | Qt::Key_Minus}));
    actualSize_ = AddWindowAction(window, QStringLiteral("ZoomReset"), QStringLiteral("Originalgröße"), Keys({Qt::CTRL | Qt::Key_0}));
    zoomInTip_ = zoomIn_->toolTip();
    connect(zoomIn_, &QAction::triggered, this, [this] {
        // At 300 the index stays at the last step, so 300 is chosen again; ShowOffers keeps
        // "Vergrößern" disabled there anyway.
        const int at = StepIndex(percent_);
        Choose(ZoomSteps[static_cast<std::size_t>(std::min(at + 1, static_cast<int>(ZoomSteps.size()) - 1))]);
    });
    connect(zoomOut_, &QAction::triggered, this, [this] {
        Choose(ZoomSteps[static_cast<std::size_t>(std::max(StepIndex(percent_) - 1, 0))]);
    });
    connect(actualSize_, &QAction::triggered, this, [this] { Choose(ZoomSteps.front()); });

    steps_ = new QActionGroup(this);
    for (const int percent : ZoomSteps) {
        QAction* step = AddWindowAction(window, QStringLiteral("Zoom%1").arg(percent), QStringLiteral("%1 %").arg(percent), {});
        step->setCheckable(true);
        steps_->addAction(step);
        connect(step, &QAction::triggered, this, [this, percent] { Choose(percent); });
    }
    // Starts as at 100 %, like percent_, with nothing below it to go to.
    steps_->actions().front()->setChecked(true);
    zoomOut_->setEnabled(false);
    actualSize_->setEnabled(false);
}

void WindowZoom::Choose(int percent)
{
    SetPercent(percent);
    // Remembers percent_, the step shown, which can be lower than the one asked for.
    RememberZoom(percent_);
}

void WindowZoom::SetPercent(int percent)
{
    // A number that is no step gives index 0; a refused step walks down, e.g. 300 refused and 200
    // offered gives 200.
    int at = StepIndex(percent) < static_cast<int>(ZoomSteps.size()) ? StepIndex(percent) : 0;
    while (at > 0 && !refusals_[static_cast<std::size_t>(at)].isEmpty())
        --at;
    steps_->actions().at(at)->setChecked(true);
    zoomOut_->setEnabled(at > 0);
    actualSize_->setEnabled(at > 0);
    const int shown = ZoomSteps[static_cast<std::size_t>(at)];
    const bool changed = shown != percent_;
    percent_ = shown;
    ShowOffers();
    // Only on a real change, StyleChanging first so the style has its new metrics before whatever
    // follows Changed lays out.
    if (changed) {
        emit StyleChanging(percent_);
        emit Changed(percent_);
    }
}

void WindowZoom::Offer(const std::array<QString, ZoomSteps.size()>& refusals)
{
    refusals_ = refusals;
    // Keeps 100 % always offered, so the walk down in SetPercent ends on an enabled step.
    refusals_.front().clear();
    // Not through Choose, so the setting keeps the step the user chose.
    SetPercent(percent_);
}

bool WindowZoom::Offered(int percent) const
{
    const int at = StepIndex(percent);
    return at < static_cast<int>(ZoomSteps.size()) && refusals_[static_cast<std::size_t>(at)].isEmpty();
}

// A step refused is shown disabled, its reason as its tip; "Vergrößern"
// goes to the next step, and so is refused with it.
void WindowZoom::ShowOffers()
{
    const QList<QAction*> steps = steps_->actions();
    for (std::size_t at = 0; at < ZoomSteps.size(); ++at) {
        steps[static_cast<qsizetype>(at)]->setEnabled(refusals_[at].isEmpty());
        QAction* step = steps[static_cast<qsizetype>(at)];
        step->setToolTip(refusals_[at].isEmpty() ? step->text() : refusals_[at]);
    }
    // percent_ is always a step, so next is at most ZoomSteps.size(), and at the last step
    // "Vergrößern" is disabled.
    const std::size_t next = static_cast<std::size_t>(StepIndex(percent_)) + 1;
    const bool refused = next < ZoomSteps.size() && !refusals_[next].isEmpty();
    zoomIn_->setEnabled(next < ZoomSteps.size() && !refused);
    zoomIn_->setToolTip(refused ? refusals_[next] : zoomInTip_);
}

QList<QAction*> WindowZoom::MenuEntries() const
{
    // The null stands for the line between the commands and the steps.
    QList<QAction*> entries{zoomIn_, zoomOut_, actualSize_, nullptr};
    entries += steps_->actions();
    return entries;
}
