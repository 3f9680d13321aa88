#pragma once

#include <QAbstractButton>
#include <QStaticText>

// The toggle of one LED (Check1 ... Check120): a red two-state button that
// stays pressed while its LED is on, captioned with the LED's number. It
// paints itself, so the red is exactly the board's red whatever the style.
// Its caption font comes from its parent, the LED grid.
//
// Keyboard: Tab reaches it (a click does not take the focus, so a click
// repaints nothing but the toggle and its indicator); the arrow keys move
// to the neighbouring LED of the grid; Space switches the LED.
class LedToggle : public QAbstractButton {
    Q_OBJECT

public:
    LedToggle(int led, QWidget* parent);

    int Led() const { return led_; }

    // The width a caption may take: the toggle less its outer ring.
    static int CaptionRoom();

    QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int led_;
    QStaticText caption_;  // laid out once, drawn on every paint
};

// "LED 15: Spalte 2, Bit 4, Wert 16": where the LED stands in the column
// word and what it adds to it.
QString LedToolTip(int led);

// The LED next to `led` in the direction of an arrow key, or `led` itself at
// the edge of the grid or for any other key.
int NeighbourLed(int led, int key);
