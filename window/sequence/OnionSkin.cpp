/*
 * Recomputes the ghost LEDs whenever the document's pattern or current frame changes, and on each
 * SetShown, and hands them to the board picture.
 */
#include "sequence/OnionSkin.h"

#include "board/BoardPicture.h"
#include "PatternDocument.h"

OnionSkin::OnionSkin(PatternDocument& document, BoardPicture& picture, QObject* parent)
    : QObject(parent), document_(document), picture_(picture)
{
    connect(&document_, &PatternDocument::PatternChanged, this, &OnionSkin::Update);
    connect(&document_, &PatternDocument::CurrentChanged, this, &OnionSkin::Update);
}

void OnionSkin::SetShown(bool shown)
{
    shown_ = shown;
    Update();
}

void OnionSkin::Update()
{
    const std::size_t current = document_.Current();
    if (!shown_ || current == 0) {
        // A value-initialized pattern goes to the picture both when the skin is off and on the
        // first frame.
        picture_.SetGhosts(LedPattern{});
        return;
    }
    const LedPattern& before = document_.Frames().frames[current - 1].pattern;
    LedPattern ghosts{};
    for (int at = 0; at < LedCount; ++at)
        ghosts[at] = before[at] && !document_.Pattern()[at];
    picture_.SetGhosts(ghosts);
}
