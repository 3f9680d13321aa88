#pragma once

#include "FakePictureDialog.h"
#include "pictures/PictureCommands.h"
#include "RecordingReport.h"
#include "RecordingTargets.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QTest>
#include <QWidget>

// A plain window with the picture commands on it, a fake file dialog, a
// recording report and targets that record, driven by the keys and the
// dialogs' own controls.
class PictureHarness {
public:
    FakePictureDialog dialog;
    RecordingReport report;
    RecordingTargets targets;
    QWidget window;
    PictureCommands commands;

    explicit PictureHarness(const QString& fontFolder = BitmapFontFolder())
        : commands(window, targets.Targets(), dialog, report, fontFolder)
    {
        window.resize(300, 200);
        window.show();
        window.activateWindow();
        if (!QTest::qWaitForWindowActive(&window))
            qFatal("the window did not become active");
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&window, key, modifiers);
    }

    QAction* Action(const char* name) const
    {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }

    // The commands' dialog that is open and has the keyboard, or null.
    template <typename Dialog>
    Dialog* Open() const
    {
        auto* dialog = window.findChild<Dialog*>();
        if (dialog == nullptr || !dialog->isVisible())
            return nullptr;
        dialog->activateWindow();
        if (!QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }))
            qFatal("the dialog did not become active");
        return dialog;
    }

    // Whether no dialog of the commands is left, once closed ones are gone.
    bool NoDialogLeft() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.findChildren<QDialog*>().isEmpty();
    }
};
