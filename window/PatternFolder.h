#pragma once

#include <QString>

// Where the file dialogs start: "c:\LEDs\" on Windows, as the board's tools
// always did; elsewhere the folder LEDs in the home folder when it exists,
// else the home folder itself.
QString DefaultPatternFolder();
