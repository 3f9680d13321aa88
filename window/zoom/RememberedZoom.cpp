/*
 * Reads and writes the zoom kept in the settings, reading back only a value that is one of
 * ZoomSteps and else the first step.
 */
#include "zoom/RememberedZoom.h"

#include "look/Settings.h"
#include "zoom/WindowZoom.h"

#include <algorithm>

int RememberedZoom()
{
    const std::optional<int> percent = Settings().Zoom();
    const bool isStep = percent && std::find(ZoomSteps.begin(), ZoomSteps.end(), *percent) != ZoomSteps.end();
    return isStep ? *percent : ZoomSteps.front();
}

void RememberZoom(int percent)
{
    Settings().SetZoom(percent);
}
