#pragma once

#include <QString>

// The file dialogs of the picture commands, given to them so that tests can
// answer with a path or a cancel instead of a modal dialog. Each returns the
// chosen path, or an empty text when the user cancelled; each opens in
// `folder`.
class PictureDialog {
public:
    virtual ~PictureDialog() = default;

    // A picture to put onto the board, of any kind Qt's image readers read.
    virtual QString ChoosePicturePath(const QString& folder) = 0;
    // Where the board is written as PNG, proposing the file name `proposed`;
    // the path ends in ".png", and the user was asked before a file there is
    // replaced.
    virtual QString ChoosePngPath(const QString& folder, const QString& proposed) = 0;
    // Where the frames are written as animated GIF, likewise ending in ".gif".
    virtual QString ChooseGifPath(const QString& folder, const QString& proposed) = 0;
};
