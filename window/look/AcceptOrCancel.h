#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// The buttons of a dialog that takes what it shows or not: `acceptText`
// (objectName `acceptName`, the default: Return) and "Abbrechen" (Cancel,
// also Escape), accepting or rejecting `dialog`.
QDialogButtonBox* AcceptOrCancel(QDialog& dialog, const QString& acceptText,
                                 const QString& acceptName = QStringLiteral("Accept"));
