#include "LedToggle.h"

#include "Bevel.h"
#include "Colours.h"
#include "Layout.h"
#include "LedPattern.h"
#include "OpaqueAfterPolish.h"

#include <QKeyEvent>
#include <QPainter>

namespace {

const QColor OnFrame{64, 0, 0};

QSize ToggleSize()
{
    return ToPixels(LedToggleTwips(1)).size();
}

} // namespace

QString LedToolTip(int led)
{
    const int row = RowOfLed(led);
    return QStringLiteral("LED %1: Spalte %2, Bit %3, Wert %4")
        .arg(led)
        .arg(ColumnOfLed(led))
        .arg(row)
        .arg(1 << row);
}

int NeighbourLed(int led, int key)
{
    const int column = ColumnOfLed(led);
    const int row = RowOfLed(led);
    switch (key) {
    case Qt::Key_Up:
        return row > 0 ? LedAt(column, row - 1) : led;
    case Qt::Key_Down:
        return row < RowCount - 1 ? LedAt(column, row + 1) : led;
    case Qt::Key_Left:
        return column > 1 ? LedAt(column - 1, row) : led;
    case Qt::Key_Right:
        return column < ColumnCount ? LedAt(column + 1, row) : led;
    default:
        return led;
    }
}

LedToggle::LedToggle(int led, QWidget* parent)
    : QAbstractButton(parent), led_(led)
{
    setCheckable(true);
    setText(QString::number(led));
    caption_.setText(text());
    caption_.setTextFormat(Qt::PlainText);
    setAccessibleName(QStringLiteral("LED %1").arg(led));
    setToolTip(LedToolTip(led));
    caption_.prepare(QTransform(), font());
    setFocusPolicy(Qt::TabFocus);
}

bool LedToggle::event(QEvent* event)
{
    const bool handled = QAbstractButton::event(event);
    KeepOpaqueAfterPolish(*this, *event);
    return handled;
}

int LedToggle::CaptionRoom()
{
    return ToggleSize().width() - 2;
}

QSize LedToggle::sizeHint() const
{
    return ToggleSize();
}

void LedToggle::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    const int next = NeighbourLed(led_, key);
    if (next != led_ && parentWidget() != nullptr) {
        auto* neighbour = parentWidget()->findChild<LedToggle*>(QStringLiteral("Check%1").arg(next),
                                                                Qt::FindDirectChildrenOnly);
        if (neighbour != nullptr) {
            window()->setAttribute(Qt::WA_KeyboardFocusChange);
            neighbour->setFocus(Qt::TabFocusReason);
        }
    }
    event->accept();
}

void LedToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, Colours::LedToggleFace);
    // Off: raised. On: sunken, with a dark frame inside that tells a pressed
    // toggle at a glance while the face stays red.
    const bool on = isChecked() || isDown();
    if (on) {
        DrawRing(painter, area, BevelColours::Dark, BevelColours::Highlight);
        DrawRing(painter, area.adjusted(1, 1, -1, -1), OnFrame, OnFrame);
    } else {
        DrawRing(painter, area, BevelColours::Highlight, BevelColours::Shadow);
    }

    const QColor caption = led_ <= Colours::LedsWithBlackCaption ? Colours::FirstLedCaptions
                                                                 : palette().color(QPalette::ButtonText);
    painter.setPen(caption);
    painter.setFont(font());
    const QSizeF captionSize = caption_.size();
    painter.drawStaticText(QPointF((area.width() - captionSize.width()) / 2, (area.height() - captionSize.height()) / 2),
                           caption_);

    // The keyboard's place, shown once the keyboard has moved it.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        painter.setPen(QPen(caption, 1, Qt::DotLine));
        painter.drawRect(area.adjusted(2, 2, -3, -3));
    }
}
