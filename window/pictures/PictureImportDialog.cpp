/*
 * Shows what a decoded file holds and lets the user choose a brightness threshold and inversion.
 * Each change of slider or checkbox goes through ShowChange, which updates the number beside the
 * slider and emits a preview of the first picture. Frames and FirstPattern read the controls
 * afresh on each call, so the caller gets the settings in force when it asks.
 */
#include "pictures/PictureImportDialog.h"

#include "look/AcceptOrCancel.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QSlider>
#include <QVBoxLayout>

#include <utility>

PictureImportDialog::PictureImportDialog(std::vector<GreyFrame> frames, QWidget* parent)
    : QDialog(parent), frames_(std::move(frames))
{
    setWindowTitle(QStringLiteral("Bild importieren"));

    threshold_ = new QSlider(Qt::Horizontal, this);
    threshold_->setObjectName(QStringLiteral("Threshold"));
    threshold_->setRange(0, 255);
    // Page Up or Page Down moves 16 of the 256 steps.
    threshold_->setPageStep(16);
    threshold_->setValue(DefaultThreshold);
    threshold_->setMinimumWidth(200);

    thresholdValue_ = new QLabel(this);
    thresholdValue_->setObjectName(QStringLiteral("ThresholdValue"));
    // Wide enough for "255", so the slider does not move as the number grows.
    thresholdValue_->setMinimumWidth(thresholdValue_->fontMetrics().horizontalAdvance(QStringLiteral("000")));
    thresholdValue_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    invert_ = new QCheckBox(QStringLiteral("&Umkehren"), this);
    invert_->setObjectName(QStringLiteral("Invert"));
    invert_->setToolTip(QStringLiteral("Dunkle Stellen des Bildes leuchten, helle bleiben aus."));

    auto* thresholdRow = new QHBoxLayout;
    thresholdRow->addWidget(threshold_);
    thresholdRow->addWidget(thresholdValue_);
    auto* thresholdLabel = new QLabel(QStringLiteral("&Schwelle:"), this);
    thresholdLabel->setBuddy(threshold_);
    auto* form = new QFormLayout;
    form->addRow(thresholdLabel, thresholdRow);
    // An empty label puts the checkbox in the field column, under the slider.
    form->addRow(QString(), invert_);
    threshold_->setToolTip(QStringLiteral("Stellen, die mindestens so hell sind, leuchten."));

    QDialogButtonBox* buttons = AcceptOrCancel(*this, QStringLiteral("Übernehmen"));

    // What the file holds, so that an animation is known as one before it
    // becomes frames: "12 Bilder, 64 × 48 Pixel".
    auto* facts = new QLabel(this);
    facts->setObjectName(QStringLiteral("PictureFacts"));
    // front() is read unchecked, hence the rule that frames must not be empty.
    const GreyImage& first = frames_.front().image;
    const QLocale german(QLocale::German);
    // Singular for one, so an animation reads "12 Bilder" and a still picture "1 Bild".
    const QString pictures = frames_.size() == 1 ? QStringLiteral("1 Bild")
                                                 : QStringLiteral("%1 Bilder").arg(german.toString(static_cast<qulonglong>(frames_.size())));
    facts->setText(QStringLiteral("%1, %2 × %3 Pixel").arg(pictures, german.toString(first.width), german.toString(first.height)));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(facts);
    layout->addLayout(form);
    layout->addWidget(buttons);

    connect(threshold_, &QSlider::valueChanged, this, &PictureImportDialog::ShowChange);
    connect(invert_, &QCheckBox::toggled, this, &PictureImportDialog::ShowChange);

    // Fills in the number now; the Previewed it emits reaches no one yet, so the caller previews
    // FirstPattern itself.
    ShowChange();
}

std::vector<SequenceFrame> PictureImportDialog::Frames() const
{
    return FramesOf(frames_, threshold_->value(), invert_->isChecked());
}

LedPattern PictureImportDialog::FirstPattern() const
{
    return FitAndThreshold(frames_.front().image, threshold_->value(), invert_->isChecked());
}

void PictureImportDialog::ShowChange()
{
    thresholdValue_->setNum(threshold_->value());
    emit Previewed(FirstPattern());
}
