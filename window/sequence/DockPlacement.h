#pragma once

class QDockWidget;

// Whether the sequence's dock stands in the main window or floats in a
// window of its own, and where it floats, kept in the program's settings
// (QSettings of the application's names) across runs.
void KeepDockPlacement(const QDockWidget& dock);
// As kept; a floating place on no screen of this run is left to the
// system.
void RestoreDockPlacement(QDockWidget& dock);
