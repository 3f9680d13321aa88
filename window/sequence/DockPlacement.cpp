#include "sequence/DockPlacement.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>

namespace {

const QString FloatingKey = QStringLiteral("Bildfolge/schwebend");
const QString PlaceKey = QStringLiteral("Bildfolge/Ort");

} // namespace

void KeepDockPlacement(const QDockWidget& dock)
{
    QSettings settings;
    settings.setValue(FloatingKey, dock.isFloating());
    if (dock.isFloating())
        settings.setValue(PlaceKey, dock.geometry());
}

void RestoreDockPlacement(QDockWidget& dock)
{
    QSettings settings;
    if (!settings.value(FloatingKey, false).toBool())
        return;
    // Read before it floats: floating, it is kept where it first stands.
    const QRect place = settings.value(PlaceKey).toRect();
    dock.setFloating(true);
    if (place.isValid() && QGuiApplication::screenAt(place.center()) != nullptr)
        dock.setGeometry(place);
}
