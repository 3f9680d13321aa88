#pragma once

#include "draw/DrawTool.h"

#include <QCursor>

// The pointer over the grid and the board picture for `tool`: the tools
// that draw in a state (the shapes and the fill) carry a small LED beside
// their point, lit while they switch LEDs on and dark while they switch
// them off; the pen and the selection keep their plain pointers.
QCursor DrawCursor(DrawTool tool, bool on);
