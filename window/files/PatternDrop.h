#pragma once

#include <QString>

class QDropEvent;

// A .LED or .LEDS file, or a program or an export (IsProgramFileName),
// dragged onto a window. The drop is only ever a copy, so the program the
// file comes from never deletes it as after a move.

// The one local such file that the drag carries and that may be copied, or
// an empty text; a drag that carries it is accepted as a copy.
QString AcceptPatternDrop(QDropEvent& event);
