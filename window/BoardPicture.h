#pragma once

#include <QImage>
#include <QWidget>

// The picture of the board's LED field (Image1), stretched to fill its
// rectangle, with the LEDs' indicators (its Indicator children) over it.
// The drawing is rendered at build time at pixel ratios 1 and 2; the picture
// shows the one for the screen's ratio, so it stays sharp on high-DPI
// screens, and for any other ratio scales the finer one smoothly, once,
// until the ratio changes. The pictures are drawn from the resources in
// place, not copied.
class BoardPicture : public QWidget {
    Q_OBJECT

public:
    explicit BoardPicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage shown_;
};
