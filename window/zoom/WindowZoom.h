#pragma once

#include <QList>
#include <QObject>

#include <array>

class QAction;
class QActionGroup;
class QWidget;

// The steps the window can be shown at, in percent.
inline constexpr std::array<int, 4> ZoomSteps{100, 150, 200, 300};

// The window's zoom as actions: "Vergrößern" (Ctrl+Plus) and "Verkleinern"
// (Ctrl+Minus) go one step up or down, "Originalgröße" (Ctrl+0) back to
// 100 %, and each step is an action of its own, the one shown checked. The
// window holds them, so their keys work wherever its focus is. A step
// chosen by the user is remembered for the next start (RememberedZoom.h).
class WindowZoom : public QObject {
    Q_OBJECT

public:
    explicit WindowZoom(QWidget& window);

    int Percent() const { return percent_; }
    // Shows the window at `percent`, one of ZoomSteps; any other number is
    // taken as 100.
    void SetPercent(int percent);

    // In the menu's order: the three commands, a null for the line between,
    // then the steps.
    QList<QAction*> MenuEntries() const;

signals:
    void Changed(int percent);

private:
    void Choose(int percent);

    int percent_ = ZoomSteps.front();
    QAction* zoomIn_ = nullptr;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    QActionGroup* steps_ = nullptr;
};
