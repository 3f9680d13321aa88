#pragma once

#include <QAbstractButton>

// A push button whose caption wraps onto further lines, at blanks, when it is
// wider than the button, instead of being cut. Made checkable it stays
// pressed while on (Check121).
class CaptionButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CaptionButton(QWidget* parent);

    // The window is shown at `zoom` (1.5 for 150 %): the button, given its
    // place at that zoom, draws its bevel and caption that much larger, so
    // the caption wraps as it does at 100 %.
    void SetZoom(qreal zoom);

    // Where the caption is laid out, and how, when the button is up: in
    // the button's own pixels, which the zoom scales.
    QRect CaptionArea() const;
    static constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The focus shows only once the keyboard has moved it: until then a
    // click that takes the focus from another button repaints neither.
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // The button's rectangle in its own pixels.
    QRect OwnArea() const;
    bool ShowsFocus() const;

    qreal zoom_ = 1;
};
