#pragma once

#include <QIcon>

// The program's icon for the title bar: the installed icon's drawing,
// rendered into the program when building. Looking it up in the desktop's
// icon theme read the theme's whole index at every start (about 1 MiB for
// a moment under X11) for the same drawing; docks and menus take the
// installed icon through the desktop entry.
QIcon ZelvanIcon();
