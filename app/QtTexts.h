#pragma once

class QTranslator;

// Installs Qt's own German texts (dialogs, command-line help) where their
// translation is installed; `texts` must outlive the application object.
void InstallGermanQtTexts(QTranslator& texts);
