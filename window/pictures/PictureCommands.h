#pragma once

#include "BitmapFont.h"
#include "PictureExport.h"
#include "PictureImport.h"
#include "pictures/PictureTargets.h"

#include <QList>
#include <QObject>
#include <QPointer>

class FailureReport;
class LongWork;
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
// the current frame again. A picture is read, and the board written, on a
// thread of its own (LongWork): the window answers meanwhile, and what takes
// longer than half a second shows its progress and can be cancelled.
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
    void OpenBeside(QDialog* dialog);
    // The size asked first, then `write(scale)`.
    void AskScaleThen(const QString& title, const std::function<void(int scale)>& write);
    // `write` done as long work, its failure reported unless cancelled.
    void Write(const QString& title, const QString& path, std::function<WriteOutcome(PictureWork&)> write);
    // The picture read, in its dialog; or why not.
    void ShowImport(GreyPictureOutcome picture);

    QWidget& window_;
    PictureTargets targets_;
    PictureDialog& dialog_;
    FailureReport& report_;
    QString fontFolder_;
    QList<QAction*> actions_;
    // The size last chosen for a written picture.
    int scale_ = 4;
    QPointer<QDialog> open_;
    QPointer<LongWork> working_;
};
