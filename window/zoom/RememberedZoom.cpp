#include "zoom/RememberedZoom.h"

#include "zoom/WindowZoom.h"

#include <QSettings>

#include <algorithm>

namespace {

constexpr char ZoomKey[] = "Ansicht/Zoom";

} // namespace

int RememberedZoom()
{
    bool isNumber = false;
    const int percent = QSettings().value(QLatin1String(ZoomKey)).toInt(&isNumber);
    const bool isStep = std::find(ZoomSteps.begin(), ZoomSteps.end(), percent) != ZoomSteps.end();
    return isNumber && isStep ? percent : ZoomSteps.front();
}

void RememberZoom(int percent)
{
    QSettings().setValue(QLatin1String(ZoomKey), percent);
}
