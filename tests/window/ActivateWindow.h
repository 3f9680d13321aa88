#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Makes the window `window` stands in the active window, as a click on its
// title bar does, so that the keys typed next reach it. Waits for that
// window itself: Qt counts the main window as active while a floating dock
// or a dialog, which stands on it, is.
inline void Activate(QWidget& window)
{
    QWidget* shown = window.window();
    shown->activateWindow();
    if (!QTest::qWaitFor([shown] { return QApplication::activeWindow() == shown; }))
        qFatal("the window %s was not activated", qPrintable(shown->objectName()));
}
