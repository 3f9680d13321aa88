#pragma once

#include "PatternDocument.h"

// LED `led` clicked: a stroke that passes no other LED.
inline void Click(PatternDocument& document, int led)
{
    document.BeginStroke(led);
    document.EndStroke();
}
