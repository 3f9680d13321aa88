#pragma once

#include <QColor>

// The window's fixed colours. They are painted as they stand, never taken
// from a style, so no style can lighten or darken them.
namespace Colours {

inline const QColor WindowBackground{192, 192, 192};
inline const QColor ButtonFace{192, 192, 192};
inline const QColor LedToggleFace{255, 0, 0};
inline const QColor IndicatorDark{64, 0, 0};
inline const QColor IndicatorLit{255, 0, 0};
// LED toggles 1 to 20 have black captions; the others the style's button text.
inline const QColor FirstLedCaptions{0, 0, 0};
inline constexpr int LedsWithBlackCaption = 20;

} // namespace Colours
