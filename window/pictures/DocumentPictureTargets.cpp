/*
 * Fills the picture commands' callbacks with lambdas that capture the document, the picture and
 * the file commands by reference. Each call therefore reads or changes them as they are at that
 * moment.
 */
#include "pictures/DocumentPictureTargets.h"

#include "board/BoardPicture.h"
#include "files/FileCommands.h"
#include "PatternDocument.h"

PictureTargets DocumentPictureTargets(PatternDocument& document, BoardPicture& picture, FileCommands& files)
{
    PictureTargets targets;
    targets.currentPattern = [&document] { return document.Pattern(); };
    targets.replaceCurrent = [&document](const QString& stepName, const LedPattern& pattern) {
        // Apply gets the step name and a function that ignores the current pattern and returns the
        // new one.
        document.Apply(stepName, [&pattern](const LedPattern&) { return pattern; });
    };
    targets.insertAfterCurrent = [&document](const QString& stepName, const std::vector<SequenceFrame>& frames) {
        return document.InsertFrames(stepName, frames);
    };
    targets.allFrames = [&document] { return document.Frames().frames; };
    targets.preview = [&picture](const LedPattern& pattern) { picture.SetPattern(pattern); };
    // Ending a preview redraws the picture from the document's pattern, dropping whatever preview
    // was shown.
    targets.endPreview = [&document, &picture] { picture.SetPattern(document.Pattern()); };
    targets.folder = [&files] { return files.StartFolder(); };
    targets.fileUsed = [&files](const QString& path) { files.FolderUsed(path); };
    return targets;
}
