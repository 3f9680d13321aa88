#pragma once

#include <QString>

// Where the window's platform would be X11 or Wayland and no display is
// named (neither DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET nor -display), Qt
// ends the program inside the application object with its own English
// message. So this is looked at first: the German reason, or empty where a
// display is named or the platform needs none (offscreen, by -platform or
// QT_QPA_PLATFORM). Takes the arguments as QtArguments gives them, each
// option's value as the next argument.
QString NoDisplayFault(int argc, const char* const* argv);
