/*
 * Builds the motion dialog's three choices, turns them into frames through MotionFrames, and plays
 * a looping preview of them while the dialog is shown. Each combo box item carries its enum value
 * as int data, which Frames casts back, so the items' order can change freely. Every show and
 * every change of a choice calls Restart, which rebuilds the preview list and restarts the timer.
 * The timer drives ShowNext, and hiding stops it, so no Previewed signal comes while the dialog is
 * closed.
 */
#include "sequence/MotionDialog.h"

#include "look/AcceptOrCancel.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

MotionDialog::MotionDialog(const LedPattern& pattern, QWidget* parent) : QDialog(parent), pattern_(pattern)
{
    setObjectName(QStringLiteral("MotionDialog"));
    setWindowTitle(QStringLiteral("Bewegen"));

    direction_ = new QComboBox(this);
    direction_->setObjectName(QStringLiteral("MotionDirection"));
    direction_->addItem(QStringLiteral("Nach links"), int(ShiftDirection::Left));
    direction_->addItem(QStringLiteral("Nach rechts"), int(ShiftDirection::Right));
    direction_->addItem(QStringLiteral("Nach oben"), int(ShiftDirection::Up));
    direction_->addItem(QStringLiteral("Nach unten"), int(ShiftDirection::Down));

    way_ = new QComboBox(this);
    way_->setObjectName(QStringLiteral("MotionWay"));
    way_->addItem(QStringLiteral("Rundherum"), int(MotionWay::RoundTheEdges));
    way_->addItem(QStringLiteral("Hinaus und von der anderen Seite herein"), int(MotionWay::Across));

    duration_ = new QSpinBox(this);
    duration_->setObjectName(QStringLiteral("MotionDuration"));
    // The same bounds as the sequence window's Duration field, so any value chosen here is one a
    // frame can hold.
    duration_->setRange(FrameMinDurationMs, FrameMaxDurationMs);
    duration_->setSingleStep(10);
    duration_->setValue(FrameDefaultDurationMs);
    duration_->setSuffix(QStringLiteral(" ms"));

    QDialogButtonBox* buttons = AcceptOrCancel(*this, QStringLiteral("Einfügen"), QStringLiteral("InsertMotion"));

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Richtung"), direction_);
    fields->addRow(QStringLiteral("&Weg"), way_);
    fields->addRow(QStringLiteral("&Dauer je Bild"), duration_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    player_ = new QTimer(this);
    connect(player_, &QTimer::timeout, this, &MotionDialog::ShowNext);
    // These can fire while the dialog is still hidden, for example when values are set before it
    // opens; Restart returns early then and starts no timer.
    connect(direction_, &QComboBox::currentIndexChanged, this, &MotionDialog::Restart);
    connect(way_, &QComboBox::currentIndexChanged, this, &MotionDialog::Restart);
    connect(duration_, &QSpinBox::valueChanged, this, &MotionDialog::Restart);
}

void MotionDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    Restart();
}

void MotionDialog::hideEvent(QHideEvent* event)
{
    player_->stop();
    QDialog::hideEvent(event);
}

std::vector<SequenceFrame> MotionDialog::Frames() const
{
    return MotionFrames(pattern_, static_cast<ShiftDirection>(direction_->currentData().toInt()),
                        static_cast<MotionWay>(way_->currentData().toInt()), duration_->value());
}

// The motion as it plays after the current frame: its frames, then the
// current frame's pattern again, round and round.
void MotionDialog::Restart()
{
    if (!isVisible())
        return;
    previewed_ = Frames();
    // If MotionFrames gives 8 frames, previewed_ holds 9, and ShowNext steps through indices 0 to
    // 8 and then back to 0.
    previewed_.push_back({pattern_, duration_->value()});
    shown_ = 0;
    emit Previewed(previewed_.front().pattern);
    // The interval is the chosen per-frame duration; start on a running timer restarts it, so each
    // change begins a full first frame.
    player_->start(duration_->value());
}

void MotionDialog::ShowNext()
{
    // The timer only runs after Restart has pushed at least the current pattern, so the size here
    // is never zero.
    shown_ = (shown_ + 1) % previewed_.size();
    emit Previewed(previewed_[shown_].pattern);
}
