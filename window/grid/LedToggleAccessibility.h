#pragma once

// Screen readers hear the LED grid's 120 toggles as its children, each a
// checkable button named "LED n", checked while its LED is on, pressed or
// toggled by its action and focused where the keyboard is in the grid.
// Installing more than once changes nothing.
void InstallLedToggleAccessibility();
