/*
 * Loads Qt's German qtbase translation from Qt's translations folder and installs it only when
 * that load succeeds.
 */
#include "QtTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void InstallGermanQtTexts(QTranslator& texts)
{
    if (texts.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&texts);
}
