#pragma once

#include <QColor>

// The window's fixed colours. They are painted as they stand, never taken
// from a style, so no style can lighten or darken them, and no dark desktop
// theme can put light text on them (WindowPalette.h).
namespace Colours {

inline const QColor WindowBackground{192, 192, 192};
inline const QColor ButtonFace{192, 192, 192};
// Headings, button captions, the path label and the text of the fields.
inline const QColor Text{0, 0, 0};
inline const QColor DisabledText{128, 128, 128};
inline const QColor FieldBackground{255, 255, 255};
inline const QColor SelectionBackground{0, 0, 128};
inline const QColor SelectedText{255, 255, 255};

inline const QColor LedToggleFace{255, 0, 0};
// The inner ring of a pressed toggle's two-pixel frame.
inline const QColor LedToggleOnFrame{64, 0, 0};
// A pressed toggle's face is the red dithered with this light red, every
// other pixel.
inline const QColor LedToggleOnDither{255, 160, 160};
// The keyboard's place on a toggle, raised and sunken: at least 3 : 1
// against the red face and against the frame beside it, and in colours
// that no frame has, so that the ring is never taken for a pressed frame.
inline const QColor LedFocusRingRaised{0, 0, 128};
inline const QColor LedFocusRingSunken{255, 255, 0};
inline const QColor IndicatorDark{64, 0, 0};
inline const QColor IndicatorLit{255, 0, 0};
// An LED that is off but was lit in the frame before, while the sequence
// window shows the previous frame: a dim red between the two above, apart
// from both in greyscale too.
inline const QColor IndicatorGhost{140, 20, 20};
// The board behind the LEDs of a frame in the sequence window's strip.
inline const QColor FrameBoard{30, 96, 48};
// LED toggles 1 to 20 have black captions; the others the application's
// button text, as do the indicators' borders its window text: the only two
// colours the system gives.
inline const QColor FirstLedCaptions{0, 0, 0};
inline constexpr int LedsWithBlackCaption = 20;

} // namespace Colours
