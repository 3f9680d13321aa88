/*
 * Picks the folder where the file dialogs open, by platform.
 */
#include "PatternFolder.h"

#include <QDir>
#include <QFileInfo>

QString DefaultPatternFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("c:\\LEDs\\");
#else
    const QString leds = QDir::home().filePath(QStringLiteral("LEDs"));
    // Falls back to the home folder when LEDs is missing or is not a folder.
    return QFileInfo(leds).isDir() ? leds : QDir::homePath();
#endif
}
