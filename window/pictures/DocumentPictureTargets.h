#pragma once

#include "pictures/PictureTargets.h"

class BoardPicture;
class PatternDocument;
class QLineEdit;

// The text and picture commands acting on the document's current frame and
// sequence, previewing on the window's board picture, their dialogs starting
// in the folder the folder field names. All three must outlive the targets.
PictureTargets DocumentPictureTargets(PatternDocument& document, BoardPicture& picture, QLineEdit& folderField);
