#include "WindowIcon.h"

QIcon ZelvanIcon()
{
    return QIcon::fromTheme(QStringLiteral("de.zelvan.Zelvan"), QIcon(QStringLiteral(":/icon/zelvan-icon.png")));
}
