/*
 * Takes the program's icon from the desktop theme and falls back to the 64 by 64 pixels built into
 * the resources.
 */
#include "WindowIcon.h"

#include "ResourcePixels.h"

#include <QPixmap>

QIcon ZelvanIcon()
{
    const QIcon installed = QIcon::fromTheme(QStringLiteral("de.zelvan.Zelvan"));
    // An icon that lists no sizes counts as missing too.
    if (!installed.isNull() && !installed.availableSizes().isEmpty())
        return installed;
    return QIcon(QPixmap::fromImage(ResourcePixels(QStringLiteral(":/icon/zelvan-icon.argb"), {64, 64})));
}
