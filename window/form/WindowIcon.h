#pragma once

#include <QIcon>

// The program's icon for the title bar: the installed icon's drawing,
// rendered into the program when building, so that starting reads no icon
// theme; docks and menus take the installed icon through the desktop entry.
QIcon ZelvanIcon();
