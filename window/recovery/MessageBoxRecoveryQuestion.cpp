/*
 * Asks in a modal message box over owner_ whether to restore unsaved changes after an unclean end.
 * Return picks restore and Escape discard, and anything but the restore button returns false.
 */
#include "recovery/MessageBoxRecoveryQuestion.h"

#include <QMessageBox>
#include <QPushButton>

bool MessageBoxRecoveryQuestion::AskRestore()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Zelvan"),
                    QStringLiteral("Zelvan wurde nicht ordnungsgemäß beendet. Ungesicherte Änderungen wiederherstellen?"),
                    QMessageBox::NoButton, owner_);
    QPushButton* restore = box.addButton(QStringLiteral("&Wiederherstellen"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("&Verwerfen"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(discard);
    box.exec();
    return box.clickedButton() == restore;
}
