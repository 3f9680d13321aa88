/*
 * Works out where the pattern folder lies and where file dialogs open: a typed folder wins when it
 * exists, else a fixed folder on Windows or LEDs under home elsewhere, each with a fallback.
 */
#include "files/PatternFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

bool IsFolder(const QString& path)
{
    // Text of nothing but blanks counts as no folder, so an emptied field falls back to the
    // default.
    return !path.trimmed().isEmpty() && QFileInfo(path).isDir();
}

#ifdef Q_OS_WIN
const QString WindowsPatternFolder = QStringLiteral("C:\\LEDs\\");
#else
QString HomePatternFolder()
{
    const QString leds = QDir::home().filePath(QStringLiteral("LEDs"));
    return IsFolder(leds) ? leds : QDir::homePath();
}
#endif

} // namespace

QString PatternFolderText()
{
#ifdef Q_OS_WIN
    return WindowsPatternFolder;
#else
    return QDir::toNativeSeparators(HomePatternFolder());
#endif
}

QString DialogStartFolder(const QString& typedFolder)
{
    if (IsFolder(typedFolder))
        return typedFolder;
#ifdef Q_OS_WIN
    return IsFolder(WindowsPatternFolder) ? WindowsPatternFolder
                                          : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
#else
    return HomePatternFolder();
#endif
}
