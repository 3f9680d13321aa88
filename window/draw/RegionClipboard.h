#pragma once

#include "Region.h"

#include <optional>

// A region of LEDs on the system's clipboard: as Zelvan's own type
// (RegionMimeType, with the place it was cut from) and as plain text, a
// picture of '#' and '.' (RegionPicture), so it goes from one running
// Zelvan to another and into a text editor and back.
inline constexpr char RegionMimeType[] = "application/x-de.zelvan.led-region";

void PutRegionOnClipboard(const PlacedRegion& placed);

// The region on the clipboard: Zelvan's own type first, else a text that is
// a picture of '#' and '.', placed at the top left. Nothing for anything
// else (program lines, say).
std::optional<PlacedRegion> RegionFromClipboard();
