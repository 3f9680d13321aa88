#pragma once

#include <QWidget>

// The holder of the 120 LED toggles, as large as their grid: it paints the
// window's grey between them. So the window's first paint and every bulk
// change of the toggles deal with one rectangle for the grid instead of 120.
// Its font is the LED captions' font, which the toggles inherit.
class LedGrid : public QWidget {
    Q_OBJECT

public:
    explicit LedGrid(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};
