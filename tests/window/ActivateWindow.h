#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Makes `window` the active window, as a click on its title bar does, so
// that the keys typed next reach it. Waits for the window itself: Qt counts
// the main window as active while the sequence window, which stands on it,
// is.
inline void Activate(QWidget& window)
{
    window.activateWindow();
    if (!QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }))
        qFatal("the window %s was not activated", qPrintable(window.objectName()));
}
