#include "pictures/DocumentPictureTargets.h"

#include "board/BoardPicture.h"
#include "files/PatternFolder.h"
#include "PatternDocument.h"

#include <QLineEdit>

PictureTargets DocumentPictureTargets(PatternDocument& document, BoardPicture& picture, QLineEdit& folderField)
{
    PictureTargets targets;
    targets.currentPattern = [&document] { return document.Pattern(); };
    targets.replaceCurrent = [&document](const QString& stepName, const LedPattern& pattern) {
        document.Apply(stepName, [&pattern](const LedPattern&) { return pattern; });
    };
    targets.insertAfterCurrent = [&document](const QString& stepName, const std::vector<SequenceFrame>& frames) {
        return document.InsertFrames(stepName, frames);
    };
    targets.allFrames = [&document] { return document.Frames().frames; };
    targets.preview = [&picture](const LedPattern& pattern) { picture.SetPattern(pattern); };
    targets.endPreview = [&document, &picture] { picture.SetPattern(document.Pattern()); };
    targets.folder = [&folderField] { return DialogStartFolder(folderField.text()); };
    return targets;
}
