#pragma once

#include "pictures/PictureTargets.h"

class BoardPicture;
class FileCommands;
class PatternDocument;

// The text and picture commands acting on the document's current frame and
// sequence, previewing on the window's board picture, their dialogs starting
// where the file commands' dialogs start. All three must outlive the targets.
PictureTargets DocumentPictureTargets(PatternDocument& document, BoardPicture& picture, FileCommands& files);
