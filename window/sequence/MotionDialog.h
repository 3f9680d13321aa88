#pragma once

#include "FrameMotion.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QSpinBox;
class QTimer;

// "Bewegen…": frames that move the current frame's pattern one column or
// row a frame, in the direction and the way chosen, each of the duration
// given. While it is open, the motion plays through Previewed, from its
// first frame again at every change. "Einfügen" (Return) accepts,
// "Abbrechen" (Escape) rejects.
//
// Its controls, by objectName: MotionDirection ("Nach links", "Nach
// rechts", "Nach oben", "Nach unten"), MotionWay ("Rundherum", "Hinaus und
// von der anderen Seite herein"), MotionDuration (ms), InsertMotion,
// Cancel.
class MotionDialog : public QDialog {
    Q_OBJECT

public:
    MotionDialog(const LedPattern& pattern, QWidget* parent);

    // The frames to insert after the current one.
    std::vector<SequenceFrame> Frames() const;

signals:
    void Previewed(const LedPattern& pattern);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Restart();
    void ShowNext();

    LedPattern pattern_;
    QComboBox* direction_ = nullptr;
    QComboBox* way_ = nullptr;
    QSpinBox* duration_ = nullptr;
    QTimer* player_ = nullptr;
    std::vector<SequenceFrame> previewed_;
    std::size_t shown_ = 0;
};
