/*
 * Chooses the recovery folder: on Unix other than macOS, the XDG state folder followed by the
 * organization name and the application name; elsewhere, Qt's app-local data location.
 */
#include "recovery/RecoveryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString RecoveryFolder()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    // cleanPath collapses doubled slashes, such as those left by a variable that ends in "/".
    return QDir::cleanPath(state + QLatin1Char('/') + QCoreApplication::organizationName() + QLatin1Char('/')
                           + QCoreApplication::applicationName());
#else
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
#endif
}
