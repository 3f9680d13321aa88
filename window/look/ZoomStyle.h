#pragma once

#include <QProxyStyle>

// The application's style at the window's zoom (1.5 for 150 %): every pixel
// metric that much larger, so the menu bar, the check boxes, the scroll bars
// and the dock's title bar grow with the texts; the spin boxes and scroll
// bars, whose parts some styles size in fixed pixels, laid out and drawn as
// at 100 % and scaled; the dock's title buttons' pictures enlarged pixel for
// pixel. At 1 it is the application's style unchanged.
class ZoomStyle : public QProxyStyle {
public:
    ZoomStyle();

    qreal Zoom() const { return zoom_; }
    void SetZoom(qreal zoom);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;

private:
    // 1 for a moment while the base style draws or measures a part at 100 %.
    mutable qreal zoom_ = 1;
};
