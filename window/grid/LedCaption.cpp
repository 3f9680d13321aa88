#include "grid/LedCaption.h"

#include "look/WindowFonts.h"

#include <deque>

const LedCaptionLook& LedCaptionAt(qreal pixelRatio)
{
    struct Fitting {
        qreal pixelRatio;
        LedCaptionLook look;
    };
    // A deque keeps every look where it is as more ratios are added.
    static std::deque<Fitting> fitted;
    for (const Fitting& known : fitted)
        if (known.pixelRatio == pixelRatio)
            return known.look;
    return fitted.emplace_back(Fitting{pixelRatio, FittedLedCaptions(Fonts().standard, pixelRatio)}).look;
}
