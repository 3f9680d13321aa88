#include "draw/LedStroke.h"

#include "PatternDocument.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <algorithm>
#include <cstdlib>

namespace {

// The longest step, in pixels, between two points of a sweep that are
// tested for an LED: less than the grey between two toggles.
constexpr int SweepStep = 2;

bool TextFieldHasFocus()
{
    QWidget* focused = QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focused) != nullptr || qobject_cast<QPlainTextEdit*>(focused) != nullptr;
}

} // namespace

LedStroke::LedStroke(PatternDocument& document, QObject* parent)
    : QObject(parent), document_(document)
{
}

void LedStroke::Watch(QWidget& area, LedAt ledAt, TakeFocus takeFocus)
{
    areas_.push_back({&area, std::move(ledAt), std::move(takeFocus)});
    area.installEventFilter(this);
}

bool LedStroke::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseMove
        && type != QEvent::MouseButtonRelease)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    auto& receiver = static_cast<QWidget&>(*watched);
    const Area& area = *std::find_if(areas_.begin(), areas_.end(),
                                     [watched](const Area& candidate) { return candidate.widget == watched; });
    const QPoint inArea = mouse->position().toPoint();
    const bool left = mouse->button() == Qt::LeftButton;

    switch (type) {
    case QEvent::MouseButtonDblClick:
        // Real input sends the second press of a double click as this event
        // alone; a synthetic one sends a press before it, which began the
        // stroke already.
        if (!left)
            break;
        return stroking_ != nullptr || Press(area, inArea);
    case QEvent::MouseButtonPress:
        if (left)
            return Press(area, inArea);
        break;
    case QEvent::MouseMove:
        if (stroking_ == nullptr)
            return false;
        if (!mouse->buttons().testFlag(Qt::LeftButton))
            break;
        SweepTo(receiver.mapTo(stroking_->widget, mouse->position().toPoint()));
        return true;
    default:
        if (stroking_ == nullptr || !left)
            break;
        SweepTo(receiver.mapTo(stroking_->widget, mouse->position().toPoint()));
        End();
        return true;
    }
    // Anything else ends the stroke and goes on as usual.
    End();
    return false;
}

bool LedStroke::Press(const Area& area, QPoint inArea)
{
    End();
    const int led = area.ledAt(inArea);
    if (led == 0)
        return false;
    if (TextFieldHasFocus())
        area.takeFocus(led);
    document_.BeginStroke(led);
    stroking_ = &area;
    last_ = inArea;
    return true;
}

void LedStroke::SweepTo(QPoint inArea)
{
    const QPoint travel = inArea - last_;
    const int steps = (std::max(std::abs(travel.x()), std::abs(travel.y())) + SweepStep - 1) / SweepStep;
    for (int step = 1; step <= steps && stroking_ != nullptr; ++step) {
        const int led = stroking_->ledAt(last_ + travel * step / steps);
        if (led != 0 && !document_.ContinueStroke(led))
            stroking_ = nullptr;
    }
    last_ = inArea;
}

void LedStroke::End()
{
    if (stroking_ == nullptr)
        return;
    stroking_ = nullptr;
    document_.EndStroke();
}
