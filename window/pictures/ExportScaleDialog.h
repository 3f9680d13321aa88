#pragma once

#include <QDialog>

class QLabel;
class QSpinBox;

// The size the board is written at, before the file is chosen: 1× to 8× of
// 120 × 100 pixels, the pixels it gives shown beside. "Weiter" (Return)
// accepts, "Abbrechen" (Escape) rejects.
//
// Its controls, by objectName: Scale, PictureSize, Accept, Cancel.
class ExportScaleDialog : public QDialog {
    Q_OBJECT

public:
    ExportScaleDialog(const QString& title, int scale, QWidget* parent);

    int Scale() const;

private:
    void ShowSize();

    QSpinBox* scale_ = nullptr;
    QLabel* size_ = nullptr;
};
