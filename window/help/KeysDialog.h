#pragma once

class QWidget;

// Opens "Tastenkürzel" over `window`: a list (objectName KeyList) of every
// key of the window's actions, each beside its command's text, in the
// order the window holds them, so the list cannot drift from the keys.
void ShowKeys(QWidget& window);
