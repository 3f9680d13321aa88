/*
 * Shows a failure to the user as a warning box over its owner.
 */
#include "MessageBoxReport.h"

#include <QMessageBox>

void MessageBoxReport::ReportFailure(const QString& message)
{
    QMessageBox::warning(owner_, QStringLiteral("Zelvan"), message);
}
