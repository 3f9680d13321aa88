#pragma once

#include "LedPattern.h"
#include "PictureImport.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QLabel;
class QSlider;

// "Bild importieren": the threshold between lit and dark LEDs and whether
// to invert, for a picture decoded once. Every change shows the first
// picture on the board through Previewed. "Übernehmen" (Return) accepts,
// "Abbrechen" (Escape) rejects.
//
// Its controls, by objectName: Threshold (a slider, 0 to 255),
// ThresholdValue (its value as a number), Invert, Accept, Cancel.
class PictureImportDialog : public QDialog {
    Q_OBJECT

public:
    // `frames` must not be empty.
    PictureImportDialog(std::vector<GreyFrame> frames, QWidget* parent);

    // Every picture of the file put onto the board as the controls say.
    std::vector<SequenceFrame> Frames() const;
    // The first of them, as the preview shows it.
    LedPattern FirstPattern() const;

signals:
    void Previewed(const LedPattern& pattern);

private:
    void ShowChange();

    std::vector<GreyFrame> frames_;
    QSlider* threshold_ = nullptr;
    QLabel* thresholdValue_ = nullptr;
    QCheckBox* invert_ = nullptr;
};
