#include "grid/LedCaption.h"

#include "grid/LedCaptionsBuilt.h"
#include "LedPattern.h"
#include "look/WindowFonts.h"

#include <deque>

namespace {

// The build's fits name a pressed caption's shift for up to three digits.
static_assert(LedCount >= 100 && LedCount < 1000);

// The build's fit at `pixelRatio`, or null where it has none or measured
// another font.
const BuiltLedCaptionFit* BuiltFitAt(qreal pixelRatio)
{
    const BuiltLedCaptions built = LedCaptionsFromBuild();
    const BuiltLedCaptionFit* found = nullptr;
    for (const BuiltLedCaptionFit& fit : built.fits)
        if (fit.pixelRatio == pixelRatio)
            found = &fit;
    if (found == nullptr)
        return nullptr;
    static const bool sameFont =
        LedCaptionFontKey(Fonts().standard).toUtf8().toHex() == QByteArray(built.fontKeyHex);
    return sameFont ? found : nullptr;
}

LedCaptionLook LookAt(qreal pixelRatio)
{
    const BuiltLedCaptionFit* fit = BuiltFitAt(pixelRatio);
    if (fit == nullptr)
        return FittedLedCaptions(Fonts().standard, pixelRatio);
    QFont font = Fonts().standard;
    font.setPixelSize(fit->pixelSize);
    if (font.stretch() != fit->stretch)
        font.setStretch(fit->stretch);
    LedCaptionLook look = LedCaptionsAs(font, fit->inkMiddle, fit->across, pixelRatio);
    for (int digits = 1; digits <= 3; ++digits)
        look.pressedShifts.emplace_back(fit->pressedRight[digits - 1], fit->pressedDown[digits - 1]);
    return look;
}

} // namespace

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
    return fitted.emplace_back(Fitting{pixelRatio, LookAt(pixelRatio)}).look;
}
