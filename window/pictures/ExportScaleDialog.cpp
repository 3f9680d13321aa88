/*
 * A dialog with a scale spin box and a label showing the resulting picture size; the label is kept
 * in step through valueChanged. Scale reads the spin box's current value.
 */
#include "pictures/ExportScaleDialog.h"

#include "PictureExport.h"
#include "look/AcceptOrCancel.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

ExportScaleDialog::ExportScaleDialog(const QString& title, int scale, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);

    scale_ = new QSpinBox(this);
    scale_->setObjectName(QStringLiteral("Scale"));
    scale_->setRange(SmallestScale, LargestScale);
    scale_->setSuffix(QStringLiteral("×"));
    // setValue clamps to the range, so a given scale outside it shows as the nearest end.
    scale_->setValue(scale);

    size_ = new QLabel(this);
    size_->setObjectName(QStringLiteral("PictureSize"));

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Größe:"), scale_);
    form->addRow(QString(), size_);

    QDialogButtonBox* buttons = AcceptOrCancel(*this, QStringLiteral("Weiter"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(scale_, &QSpinBox::valueChanged, this, &ExportScaleDialog::ShowSize);
    // Called once directly, because connecting the signal does not fire for the starting value.
    ShowSize();
}

int ExportScaleDialog::Scale() const
{
    return scale_->value();
}

void ExportScaleDialog::ShowSize()
{
    // Width and height are the column and row counts times one LED's pixels at this scale.
    const int perLed = LedSquarePixels * Scale();
    size_->setText(QStringLiteral("%1 × %2 Pixel").arg(ColumnCount * perLed).arg(RowCount * perLed));
}
