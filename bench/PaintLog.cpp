#include "PaintLog.h"

#include <QCoreApplication>
#include <QPaintEvent>

PaintLog::PaintLog()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PaintLog::~PaintLog()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PaintLog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        // A part without a name of its own, such as a text field's viewport,
        // is told by its owner.
        QString name = watched->objectName();
        if (name.isEmpty() && watched->parent() != nullptr)
            name = watched->parent()->objectName() + QLatin1Char('>') + QLatin1String(watched->metaObject()->className());
        paints_.append({name, static_cast<QPaintEvent*>(event)->region()});
    }
    return false;
}
