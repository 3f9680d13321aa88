#include "files/MessageBoxReport.h"

#include <QMessageBox>

void MessageBoxReport::ReportFailure(const QString& message)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zelvan"), QString(), QMessageBox::Ok, owner_);
    // The message quotes file names and pasted lines, which may hold tags:
    // shown as they are, never taken for rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.exec();
}
