#include "PatternFileDialog.h"

#include "PatternFolder.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Qt's own dialog everywhere: a native one would add the suffix after its
// own question about replacing, and ask about the wrong file.
QString Choose(QWidget* owner, const QString& title, QFileDialog::AcceptMode mode, const QString& filter)
{
    QFileDialog dialog(owner, title, DefaultPatternFolder());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(QStringLiteral("LED"));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (!filter.isEmpty())
        dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString PatternFileDialog::ChooseSavePath()
{
    filter_ = QStringLiteral("*.LED");
    return Choose(owner_, QStringLiteral("Muster speichern"), QFileDialog::AcceptSave, filter_);
}

QString PatternFileDialog::ChooseOpenPath()
{
    return Choose(owner_, QStringLiteral("Muster laden"), QFileDialog::AcceptOpen, filter_);
}

bool PatternFileDialog::ConfirmReplace(const QString& path)
{
    const QString question = QStringLiteral("Die Datei „%1“ gibt es schon.\nSoll sie ersetzt werden?")
                                 .arg(QDir::toNativeSeparators(path));
    return QMessageBox::question(owner_, QStringLiteral("Muster speichern"), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}
