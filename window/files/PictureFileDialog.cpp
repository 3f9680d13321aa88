/*
 * Shows the picture commands' open and save dialogs for the window set through SetOwner. Each
 * dialog comes from Dialog and is freed by a unique_ptr when its method returns. The two save
 * commands share ChooseSavePath, which differs only in title, suffix and filter. Every method
 * returns an empty path on cancel.
 */
#include "files/PictureFileDialog.h"

#include "FileName.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>

#include <memory>

namespace {

// As the pattern's dialog: Qt's own everywhere, so the ending is added
// before the dialog's question about replacing, and the question is about
// the file that is written.
QFileDialog* Dialog(QWidget* owner, const QString& title, const QString& folder, QFileDialog::AcceptMode mode)
{
    // The caller owns the returned dialog; both callers here wrap it in a unique_ptr at once.
    auto* dialog = new QFileDialog(owner, title, folder);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setAcceptMode(mode);
    return dialog;
}

bool ConfirmReplace(QWidget* owner, const QString& title, const QString& path)
{
    const QString question = QStringLiteral("Die Datei %1 gibt es schon.\nSoll sie ersetzt werden?").arg(QuotedFileName(path));
    QMessageBox box(QMessageBox::Question, title, question, QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText);
    // No is the default, so Enter alone leaves the existing file untouched.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

QString PictureNameFilter()
{
    QStringList patterns;
    // Each format name, for example png, becomes the pattern *.png, and all of them are joined
    // with blanks.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    return QStringLiteral("Bilder (%1)").arg(patterns.join(QLatin1Char(' ')));
}

QString PictureFileDialog::ChoosePicturePath(const QString& folder)
{
    const std::unique_ptr<QFileDialog> dialog(
        Dialog(owner_, QStringLiteral("Bild importieren"), folder, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setNameFilter(PictureNameFilter());
    if (dialog->exec() != QDialog::Accepted)
        return {};
    // In ExistingFile mode one path comes back; value(0) yields an empty text should the list be
    // empty.
    return dialog->selectedFiles().value(0);
}

QString PictureFileDialog::ChoosePngPath(const QString& folder, const QString& proposed)
{
    return ChooseSavePath(QStringLiteral("Als Bild speichern"), QStringLiteral("png"),
                          QStringLiteral("PNG-Bilder (*.png)"), folder, proposed);
}

QString PictureFileDialog::ChooseGifPath(const QString& folder, const QString& proposed)
{
    return ChooseSavePath(QStringLiteral("Folge als GIF speichern"), QStringLiteral("gif"),
                          QStringLiteral("GIF-Bilder (*.gif)"), folder, proposed);
}

QString PictureFileDialog::ChooseSavePath(const QString& title, const QString& suffix, const QString& filter,
                                          const QString& folder, const QString& proposed)
{
    const std::unique_ptr<QFileDialog> dialog(Dialog(owner_, title, folder, QFileDialog::AcceptSave));
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(suffix);
    dialog->setNameFilter(filter);
    // An empty proposal leaves the name field as the dialog starts it.
    if (!proposed.isEmpty())
        dialog->selectFile(proposed);
    if (dialog->exec() != QDialog::Accepted)
        return {};
    const QString chosen = dialog->selectedFiles().value(0);
    // A name already ending in the suffix in any letter case, as photo.PNG, is taken as it is,
    // because the dialog has already asked about replacing that very file.
    if (chosen.isEmpty() || QFileInfo(chosen).suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return chosen;
    // A name with another ending ("bild.v2"): the dialog added none and asked
    // about another file.
    const QString path = chosen + QLatin1Char('.') + suffix;
    // Traced: a chosen bild.v2 becomes bild.v2.png; the user is asked only when that file exists,
    // and a No returns an empty path, as a cancel does.
    if (QFileInfo::exists(path) && !ConfirmReplace(owner_, title, path))
        return {};
    return path;
}
