#pragma once

// The German texts of the undo and redo entries that Qt's undo stack makes
// ("Rückgängig: LED 15 einschalten", "Rückgängig" when there is nothing to
// take back), whether or not Qt's own translations are installed. Installed
// once for the whole program; later calls do nothing.
void InstallUndoTexts();
