#include "export/ExportCommand.h"

#include "export/ExportDialog.h"
#include "sequence/WindowPlacement.h"

#include <QAction>
#include <QScreen>
#include <QWidget>

ExportCommand::ExportCommand(QWidget& window, PatternDocument& document, PatternDialog& dialog, FailureReport& report)
    : QObject(&window), window_(window), document_(document), dialog_(dialog), report_(report)
{
    action_ = new QAction(QStringLiteral("Exportieren…"), &window);
    action_->setObjectName(QStringLiteral("Export"));
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action_->setShortcutContext(Qt::WindowShortcut);
    window.addAction(action_);
    connect(action_, &QAction::triggered, this, &ExportCommand::Open);
}

void ExportCommand::Open()
{
    if (open_ == nullptr) {
        open_ = new ExportDialog(document_, dialog_, report_, &window_);
        open_->setAttribute(Qt::WA_DeleteOnClose);
        open_->resize(open_->sizeHint());
        // Beside the window that holds the board, its frame's edges as wide
        // as that window's, so that the preview leaves the board in sight.
        const QWidget& main = *window_.window();
        const QMargins edges(main.geometry().left() - main.frameGeometry().left(),
                             main.geometry().top() - main.frameGeometry().top(),
                             main.frameGeometry().right() - main.geometry().right(),
                             main.frameGeometry().bottom() - main.geometry().bottom());
        open_->move(PlaceBeside(main.frameGeometry(), open_->size().grownBy(edges), main.screen()->availableGeometry()));
    }
    open_->show();
    open_->raise();
    open_->activateWindow();
}
