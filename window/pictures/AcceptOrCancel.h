#pragma once

#include <QString>

class QDialog;
class QDialogButtonBox;

// The buttons of a dialog that takes what it shows or not: `acceptText`
// (objectName Accept, the default: Return) and "Abbrechen" (Cancel, also
// Escape), accepting or rejecting `dialog`.
QDialogButtonBox* AcceptOrCancel(QDialog& dialog, const QString& acceptText);
