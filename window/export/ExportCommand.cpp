/*
 * Adds the Ctrl+E export action to the window and opens one ExportDialog on demand. The QPointer
 * clears itself when the dialog, deleted on close, goes away, so the next Open builds a fresh one.
 */
#include "export/ExportCommand.h"

#include "export/ExportDialog.h"
#include "look/WindowPlacement.h"

#include <QAction>
#include <QWidget>

ExportCommand::ExportCommand(QWidget& window, PatternDocument& document, PatternDialog& dialog, FailureReport& report)
    : QObject(&window), window_(window), document_(document), dialog_(dialog), report_(report)
{
    action_ = new QAction(QStringLiteral("Exportieren…"), &window);
    action_->setObjectName(QStringLiteral("Export"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    // The shortcut works anywhere in this window, not only when the action's widget has focus.
    action_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action_);
    connect(action_, &QAction::triggered, this, &ExportCommand::Open);
}

void ExportCommand::Open()
{
    if (open_ == nullptr) {
        open_ = new ExportDialog(document_, dialog_, report_, &window_);
        // Deleted when closed; open_ then reads null.
        open_->setAttribute(Qt::WA_DeleteOnClose);
        open_->resize(open_->sizeHint());
        // Beside the window that holds the board, so that the preview leaves
        // the board in sight.
        MoveBeside(*open_, window_);
    }
    open_->show();
    open_->raise();
    open_->activateWindow();
}
