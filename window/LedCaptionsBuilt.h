#pragma once

#include <span>

// The captions' font as the build fitted it (tools/captionfit) at the common
// pixel ratios, so that the window's first paint tries no fonts: valid only
// for the standard font the build measured, named by its key
// (LedCaptionFontKey). The definition is generated when building.
struct BuiltLedCaptionFit {
    double pixelRatio;
    int pixelSize;
    // QFont::stretch() of the fitted font.
    int stretch;
    double inkMiddle;
    double across;
    // How far a pressed toggle's caption moves, by its digits less one.
    double pressedRight[3];
    double pressedDown[3];
};

struct BuiltLedCaptions {
    // The font key's UTF-8, in hexadecimal.
    const char* fontKeyHex;
    std::span<const BuiltLedCaptionFit> fits;
};

BuiltLedCaptions LedCaptionsFromBuild();
