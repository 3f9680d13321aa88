#pragma once

#include <QObject>
#include <QPointer>

class ExportDialog;
class FailureReport;
class PatternDialog;
class PatternDocument;
class QAction;
class QWidget;

// "Exportieren…" (Ctrl+E, objectName Export), an action of the window: opens
// the export dialog beside the window, not modal, or raises it when it is
// open already.
class ExportCommand : public QObject {
    Q_OBJECT

public:
    // The dialog and the report must outlive the command.
    ExportCommand(QWidget& window, PatternDocument& document, PatternDialog& dialog, FailureReport& report);

    QAction* Action() const { return action_; }

    void Open();

private:
    QWidget& window_;
    PatternDocument& document_;
    PatternDialog& dialog_;
    FailureReport& report_;
    QAction* action_ = nullptr;
    QPointer<ExportDialog> open_;
};
