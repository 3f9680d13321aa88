#pragma once

#include <QIcon>

// The program's icon: the one installed in the desktop's icon theme
// (de.zelvan.Zelvan), else the one built into the program.
QIcon ZelvanIcon();
