#include "sequence/DockPlacement.h"

#include "look/Settings.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>

namespace {

// A floating dock keeps its main window as parent.
QMainWindow* MainWindowOf(const QDockWidget& dock)
{
    return qobject_cast<QMainWindow*>(dock.parentWidget());
}

} // namespace

void KeepDockPlacement(const QDockWidget& dock)
{
    if (QMainWindow* main = MainWindowOf(dock))
        Settings().SetWindowState(main->saveState());
}

void RestoreDockPlacement(QDockWidget& dock)
{
    QMainWindow* main = MainWindowOf(dock);
    if (main == nullptr)
        return;
    const QByteArray state = Settings().WindowState();
    if (!state.isEmpty()) {
        main->restoreState(state);
    } else if (const std::optional<QRect> place = Settings().EarlierFloatingPlace()) {
        // Floating, it is kept where it first stands.
        dock.setFloating(true);
        if (place->isValid() && QGuiApplication::screenAt(place->center()) != nullptr)
            dock.setGeometry(*place);
    }
    // The dock's signals on the way kept a state half restored.
    KeepDockPlacement(dock);
}
