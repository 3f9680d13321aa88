#pragma once

#include "files/PictureDialog.h"

#include <QString>

class QWidget;

// The real file dialogs of the picture commands, Qt's own in German. The
// open dialog shows every kind of picture Qt's image readers read; the save
// dialogs propose their ending, add it to a name without it and ask before
// they replace a file.
class PictureFileDialog : public PictureDialog {
public:
    // The window the dialogs belong to; may be set after construction.
    void SetOwner(QWidget* owner) { owner_ = owner; }

    QString ChoosePicturePath(const QString& folder) override;
    QString ChoosePngPath(const QString& folder, const QString& proposed) override;
    QString ChooseGifPath(const QString& folder, const QString& proposed) override;

private:
    QString ChooseSavePath(const QString& title, const QString& suffix, const QString& filter, const QString& folder,
                           const QString& proposed);

    QWidget* owner_ = nullptr;
};

// The open dialog's filter: "Bilder (*.bmp *.gif ...)", every ending Qt's
// image readers take.
QString PictureNameFilter();
