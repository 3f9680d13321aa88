#pragma once

#include "files/PictureDialog.h"

#include <QQueue>
#include <QString>

// Answers the picture commands' file dialogs without a modal dialog: each
// Choose... returns the next queued path, or a cancel when none is queued.
// How often each was asked, and what the save dialogs proposed, is kept.
class FakePictureDialog : public PictureDialog {
public:
    QQueue<QString> picturePaths;
    QQueue<QString> pngPaths;
    QQueue<QString> gifPaths;

    int pictureDialogs = 0;
    int pngDialogs = 0;
    int gifDialogs = 0;
    QString lastFolder;
    QString lastProposed;

    QString ChoosePicturePath(const QString& folder) override
    {
        ++pictureDialogs;
        lastFolder = folder;
        return picturePaths.isEmpty() ? QString() : picturePaths.dequeue();
    }
    QString ChoosePngPath(const QString& folder, const QString& proposed) override
    {
        ++pngDialogs;
        lastFolder = folder;
        lastProposed = proposed;
        return pngPaths.isEmpty() ? QString() : pngPaths.dequeue();
    }
    QString ChooseGifPath(const QString& folder, const QString& proposed) override
    {
        ++gifDialogs;
        lastFolder = folder;
        lastProposed = proposed;
        return gifPaths.isEmpty() ? QString() : gifPaths.dequeue();
    }
};
