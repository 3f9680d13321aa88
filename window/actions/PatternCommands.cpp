/*
 * Defines the nine pattern edits as a table, each row giving the objectName, the German caption,
 * the key, the whole-pattern function and its region counterpart. Functions that already fit the
 * signature go in directly. The others are wrapped in lambdas without captures, which convert to
 * the plain function pointers the struct holds.
 */
#include "actions/PatternCommands.h"

#include "PatternTransforms.h"

// Qt::Key_unknown gives "Alle einschalten" and "Alle ausschalten" no key, and AddPatternActions
// then passes an empty key list for them.
const std::array<PatternCommand, 9> PatternCommands{{
    {"Invert", "Invertieren", Qt::CTRL | Qt::Key_I, Inverted, RegionInverted},
    {"AllOn", "Alle einschalten", Qt::Key_unknown, [](const LedPattern&) { return AllLit(); }, RegionLit},
    {"AllOff", "Alle ausschalten", Qt::Key_unknown, [](const LedPattern&) { return LedPattern{}; }, RegionDark},
    {"ShiftLeft", "Nach links verschieben", Qt::CTRL | Qt::Key_Left,
     [](const LedPattern& pattern) { return Shifted(pattern, ShiftDirection::Left); },
     RegionShiftedLeft},
    {"ShiftRight", "Nach rechts verschieben", Qt::CTRL | Qt::Key_Right,
     [](const LedPattern& pattern) { return Shifted(pattern, ShiftDirection::Right); },
     RegionShiftedRight},
    {"ShiftUp", "Nach oben verschieben", Qt::CTRL | Qt::Key_Up,
     [](const LedPattern& pattern) { return Shifted(pattern, ShiftDirection::Up); },
     RegionShiftedUp},
    {"ShiftDown", "Nach unten verschieben", Qt::CTRL | Qt::Key_Down,
     [](const LedPattern& pattern) { return Shifted(pattern, ShiftDirection::Down); },
     RegionShiftedDown},
    {"MirrorLeftRight", "Spiegeln links–rechts", Qt::CTRL | Qt::Key_M, MirroredLeftRight, RegionMirroredLeftRight},
    {"MirrorTopBottom", "Spiegeln oben–unten", Qt::CTRL | Qt::SHIFT | Qt::Key_M, MirroredTopBottom,
     RegionMirroredTopBottom},
}};
