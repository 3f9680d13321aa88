#pragma once

#include <QList>
#include <QObject>
#include <QString>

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

    // Which steps fit the screen: for each of ZoomSteps an empty text where
    // it does, else why not, which the step's entry (and "Vergrößern" below
    // it) then shows as its tip, disabled. A step shown that no longer fits
    // goes down to the largest that does, which is not remembered: on a
    // larger screen the next start is at the step chosen. 100 % is always
    // offered.
    void Offer(const std::array<QString, ZoomSteps.size()>& refusals);
    bool Offered(int percent) const;

    // In the menu's order: the three commands, a null for the line between,
    // then the steps.
    QList<QAction*> MenuEntries() const;

signals:
    // First for the window's style (ZoomedLook.h), so that the controls
    // then take their sizes at the new step by its metrics.
    void StyleChanging(int percent);
    void Changed(int percent);

private:
    void Choose(int percent);
    void ShowOffers();

    int percent_ = ZoomSteps.front();
    QAction* zoomIn_ = nullptr;
    QString zoomInTip_;
    QAction* zoomOut_ = nullptr;
    QAction* actualSize_ = nullptr;
    QActionGroup* steps_ = nullptr;
    std::array<QString, ZoomSteps.size()> refusals_;
};
