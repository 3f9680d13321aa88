#pragma once

#include "BitmapFont.h"
#include "pictures/PictureTargets.h"

#include <QList>
#include <QObject>
#include <QPointer>

class FailureReport;
class PictureDialog;
class QAction;
class QDialog;
class QWidget;

// The commands that put text and pictures onto the board and write the
// board as a picture: "Text schreiben…" (Ctrl+T), "Bild importieren…"
// (Ctrl+Shift+I), "Als Bild speichern…" and "Folge als GIF speichern…",
// one QAction each (objectNames WriteText, ImportPicture, SavePicture,
// SaveAnimation), owned by and added to the window. Their dialogs open
// window-modal without blocking (QDialog::open), are made when the command
// is used and deleted when they close; nothing of them, and no font, is
// read before. While the text or picture dialog is open, the board picture
// shows what it would put there; however it closes, the board picture shows
// the current frame again.
class PictureCommands : public QObject {
    Q_OBJECT

public:
    // The commands are a child of the window; the dialog and the report
    // must outlive them. The fonts are looked for in `fontFolder`.
    PictureCommands(QWidget& window, PictureTargets targets, PictureDialog& dialog, FailureReport& report,
                    QString fontFolder = BitmapFontFolder());

    // In the order above, for the context menu.
    QList<QAction*> Actions() const { return actions_; }

    void WriteText();
    void ImportPicture();
    void SavePicture();
    void SaveAnimation();

private:
    // One dialog of the commands at a time.
    bool DialogOpen() const;
    // A dialog of the commands opened; the board picture previews while it
    // is open and returns to the current frame when it closes.
    void OpenPreviewing(QDialog* dialog);
    // The size asked first, then `write(scale)`, which gives the failure to
    // report or an empty text.
    template <typename Write>
    void AskScaleThen(const QString& title, Write write);

    QWidget& window_;
    PictureTargets targets_;
    PictureDialog& dialog_;
    FailureReport& report_;
    QString fontFolder_;
    QList<QAction*> actions_;
    // The size last chosen for a written picture.
    int scale_ = 4;
    QPointer<QDialog> open_;
};
