#pragma once

#include <QPalette>

// The window's palette: its fixed colours (Colours.h) for every role its
// controls read, in every colour group, so that a dark desktop theme leaves
// the grey window with dark text. Dialogs are windows of their own and keep
// the system's palette.
QPalette WindowPalette();
