#pragma once

#include "ActivateWindow.h"
#include "FakePictureDialog.h"
#include "pictures/LongWork.h"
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
        Activate(window);
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        QTest::keyClick(&window, key, modifiers);
    }

    // Until the reading or writing begun is over and told. Two seconds of
    // processor time, the limit of a reading, may take many more on a busy
    // machine: the wait only tells work that never ends.
    void WorkDone() const
    {
        if (!QTest::qWaitFor([this] { return commands.findChildren<LongWork*>().isEmpty(); }, 120000))
            qFatal("the work did not end");
    }

    QAction* Action(const char* name) const
    {
        return window.findChild<QAction*>(QString::fromLatin1(name));
    }

    // The commands' dialog that is open and has the keyboard, or null. A
    // picture is read on a thread of its own: its dialog may take a moment.
    template <typename Dialog>
    Dialog* Open() const
    {
        WorkDone();
        auto* dialog = window.findChild<Dialog*>();
        if (dialog == nullptr || !dialog->isVisible())
            return nullptr;
        Activate(*dialog);
        return dialog;
    }

    // Whether no dialog of the commands is left, once closed ones are gone
    // and the work begun (a picture read or written) is over.
    bool NoDialogLeft() const
    {
        WorkDone();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.findChildren<QDialog*>().isEmpty();
    }
};

// The control of an open dialog named `name`.
template <typename Control>
Control* Find(QWidget* dialog, const char* name)
{
    auto* control = dialog->findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr)
        qFatal("the dialog has no control %s", name);
    return control;
}
