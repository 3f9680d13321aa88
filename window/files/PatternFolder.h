#pragma once

#include <QString>

// The folder of the pattern files. On Windows it is "C:\LEDs\", as the
// board's tools always had it; elsewhere the folder LEDs in the home folder
// when it exists, else the home folder itself.

// The folder as Text2 and Label2 show it at start, in native form: on
// Windows "C:\LEDs\", elsewhere the folder the dialogs open.
QString PatternFolderText();

// Where the file dialogs start: `typedFolder` (what Text2 holds) when it
// names an existing folder; else the pattern folder, and on Windows, where
// "C:\LEDs\" does not exist, the user's Documents folder.
QString DialogStartFolder(const QString& typedFolder);
