#include "FileOpenFilter.h"

#include "form/Form1.h"

#include <QCoreApplication>
#include <QFileOpenEvent>

FileOpenFilter::FileOpenFilter(Form1& window)
    : window_(window)
{
}

bool FileOpenFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != QCoreApplication::instance() || event->type() != QEvent::FileOpen)
        return QObject::eventFilter(watched, event);
    // Only a file on this machine can be loaded; a web address is left to Qt.
    const QString file = static_cast<QFileOpenEvent*>(event)->file();
    if (file.isEmpty())
        return false;
    window_.LoadFile(file);
    return true;
}
