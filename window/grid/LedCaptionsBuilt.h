#pragma once

#include <span>

// The captions' font as the build fitted it (tools/captionfit) at the common
// pixel ratios, so that the window's first paint tries no fonts: valid only
// for the standard font the build measured, named by its key
// (LedCaptionFontKey); and the captions of the raised toggles as they were
// drawn in that font, so that the first paint opens no font for them. The
// definition is generated when building.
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

// Where one caption of a raised toggle lies: in the sheet, from its left
// edge, and on the toggle, from its top left corner; in device pixels.
struct BuiltLedCaptionPlace {
    short sheetLeft;
    short left;
    short top;
    short width;
    short height;
};

// The captions of the raised toggles drawn in black at one pixel ratio, as
// the fitted font draws them on the face: how much each device pixel is
// covered, side by side in one sheet of rows of `bytesPerLine`, which is a
// multiple of four.
struct BuiltLedCaptionMasks {
    double pixelRatio;
    int sheetWidth;
    int sheetHeight;
    int bytesPerLine;
    const unsigned char* coverage;
    // The caption of LED n at n - 1.
    std::span<const BuiltLedCaptionPlace> places;
};

struct BuiltLedCaptions {
    // The font key's UTF-8, in hexadecimal.
    const char* fontKeyHex;
    std::span<const BuiltLedCaptionFit> fits;
    // The UTF-8 of the standard font as the window asks for it
    // (QFont::key()), in hexadecimal: the drawn captions stand for that
    // font without its being opened.
    const char* fontRequestHex;
    std::span<const BuiltLedCaptionMasks> masks;
};

BuiltLedCaptions LedCaptionsFromBuild();
