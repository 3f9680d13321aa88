/*
 * Builds the title-bar icon from a 64 by 64 ARGB resource image.
 */
#include "form/WindowIcon.h"

#include "look/ResourcePixels.h"

#include <QPixmap>

QIcon ZelvanIcon()
{
    return QIcon(QPixmap::fromImage(ResourcePixels(QStringLiteral(":/icon/zelvan-icon.argb"), {64, 64})));
}
