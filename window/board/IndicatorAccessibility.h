#pragma once

// Screen readers hear the board picture (Image1) as a graphic whose children
// are its 120 indicators, each named "Anzeige LED n" and described "an" or
// "aus". Installing more than once changes nothing.
void InstallIndicatorAccessibility();
