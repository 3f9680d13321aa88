#pragma once

class QDockWidget;

// Where the sequence's dock stands, docked or floating and where it floats,
// kept across runs as its main window's state (look/Settings.h). Without a
// kept state it docks below the board.
void KeepDockPlacement(const QDockWidget& dock);
void RestoreDockPlacement(QDockWidget& dock);
