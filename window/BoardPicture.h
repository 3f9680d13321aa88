#pragma once

#include <QPixmap>
#include <QWidget>

// The picture of the board's LED field (Image1), stretched to fill its
// rectangle. The drawing is rendered once into a pixmap at the screen's
// pixel ratio, so it stays sharp on high-DPI screens and costs nothing on
// later repaints; it is rendered again only when the ratio changes.
class BoardPicture : public QWidget {
    Q_OBJECT

public:
    explicit BoardPicture(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap rendered_;
};
