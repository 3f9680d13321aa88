#pragma once

#include <QAbstractButton>

// The toggle of one LED (Check1 ... Check120): a red two-state button that
// stays pressed while its LED is on, captioned with the LED's number. It
// paints itself, so the red is exactly the board's red whatever the style.
class LedToggle : public QAbstractButton {
    Q_OBJECT

public:
    LedToggle(int led, QWidget* parent);

    int Led() const { return led_; }

    // The width a caption may take: the toggle less its outer ring.
    static int CaptionRoom();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int led_;
};
