/*
 * Wraps a Form1 in the program's top-level window. The public constructors make the Form1, and the
 * private one builds everything around it: Form1 as the central widget, its sequence dock along
 * the bottom, its actions as the menu bar, and its status line below. On close, Form1 decides
 * whether the window may go. Closed is emitted only when it agrees.
 */
#include "form/MainWindow.h"

#include "form/Form1.h"
#include "form/StatusLine.h"
#include "form/WindowIcon.h"
#include "look/WindowFonts.h"
#include "look/WindowPalette.h"
#include "menus/MenuBar.h"
#include "zoom/ZoomFit.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QLayout>
#include <QMenuBar>

MainWindow::MainWindow(PatternDialog& dialog, FailureReport& report, QWidget* parent)
    : MainWindow(new Form1(dialog, report), parent)
{
}

MainWindow::MainWindow(PatternDialog& dialog, FailureReport& report, PlayClock& clock, QWidget* parent)
    : MainWindow(new Form1(dialog, report, clock), parent)
{
}

// With CustomizeWindowHint, only the listed buttons appear, so the frame gets no maximize button.
MainWindow::MainWindow(Form1* form, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      form_(form)
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(form_->windowTitle());
    setWindowIcon(form_->windowIcon());
    setFont(Fonts().standard);
    setPalette(WindowPalette());
    setCentralWidget(form_);
    addDockWidget(Qt::BottomDockWidgetArea, form_->SequenceDock());
    FillMenuBar(*menuBar(), form_->Menus());
    setStatusBar(form_->Status());
    // As large as the menu bar, Form1, the docked sequence and the status
    // line together, and
    // no larger: it grows when the sequence is shown and shrinks back.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    new ZoomFit(*this, form_->Zoom(), *form_->SequenceDock());
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // An ignored event keeps the window open, so Closed never fires after a refused close.
    event->setAccepted(form_->AgreeToClose());
    if (event->isAccepted())
        emit Closed();
}
