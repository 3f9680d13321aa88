#pragma once

#include "form/OpaqueAfterPolish.h"

#include <QAbstractButton>

// A push button whose caption wraps onto further lines, at blanks, when it is
// wider than the button, instead of being cut. Made checkable it stays
// pressed while on (Check121). A click paints it once.
class CaptionButton : public OpaqueAfterPolish<QAbstractButton> {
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
    // Qt's button repaints at once on the press and again on the release.
    // This one shows the press from the event loop, so a press and a release
    // that both come before it leave the button as it was painted, and it
    // paints again only where its look has changed. A command that opens a
    // dialog sees the button raised from the dialog's event loop.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The button's rectangle in its own pixels.
    QRect OwnArea() const;
    bool ShowsFocus() const;
    void ShowHeld();
    void LetGo();

    // The left button went down on this one and is not yet up.
    bool held_ = false;
    // The press has been shown, or would have been but for the pointer
    // being off the button.
    bool heldShown_ = false;
    bool pointerOn_ = false;
    qreal zoom_ = 1;
};
