#pragma once

// The zoom the user chose last, kept in the program's settings across runs:
// 100 where none was chosen or the setting holds anything but a step.
int RememberedZoom();
void RememberZoom(int percent);
