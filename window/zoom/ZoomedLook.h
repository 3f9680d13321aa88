#pragma once

#include <QObject>

class QWidget;
class ZoomStyle;

// The style of every widget of the main window at its zoom (ZoomStyle.h):
// the window itself, its menus, and the sequence's dock, docked or floating,
// also those made later; the menus' font as large as the window's. Dialogs
// keep the application's style. At 100 % every widget has the application's
// style again, and draws as one never zoomed.
class ZoomedLook : public QObject {
public:
    explicit ZoomedLook(QWidget& window);

    void SetZoom(qreal zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsOfTheWindow(const QWidget& widget) const;
    void Restyle(QWidget& widget) const;

    QWidget& window_;
    ZoomStyle* style_;
};
