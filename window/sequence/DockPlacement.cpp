#include "sequence/DockPlacement.h"

#include "look/Settings.h"

#include <QDockWidget>
#include <QMainWindow>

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
    main->restoreState(Settings().WindowState());
    // The dock's signals on the way kept a state half restored.
    KeepDockPlacement(dock);
}
