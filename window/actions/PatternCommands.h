#pragma once

#include "LedPattern.h"
#include "Region.h"

#include <QKeyCombination>

#include <array>
#include <string_view>

// The edits of the whole pattern that the context menu and the keyboard
// offer, in the menu's order.
struct PatternCommand {
    std::string_view name;     // the menu entry's objectName
    std::string_view caption;  // the menu entry and its undo step, UTF-8
    QKeyCombination key;       // Qt::Key_unknown: none
    LedPattern (*edit)(const LedPattern&);
    // The same edit on a selection of LEDs alone.
    Region (*editRegion)(const Region&);
};

extern const std::array<PatternCommand, 9> PatternCommands;

// The keys of the other commands: undo and redo, the lines through the
// clipboard, opening and saving, and quitting the program.
inline constexpr QKeyCombination UndoKey = Qt::CTRL | Qt::Key_Z;
inline constexpr std::array<QKeyCombination, 2> RedoKeys{Qt::CTRL | Qt::Key_Y, Qt::CTRL | Qt::SHIFT | Qt::Key_Z};
inline constexpr QKeyCombination CopyLinesKey = Qt::CTRL | Qt::Key_C;
inline constexpr QKeyCombination PasteLinesKey = Qt::CTRL | Qt::Key_V;
inline constexpr QKeyCombination SaveKey = Qt::CTRL | Qt::Key_S;
inline constexpr QKeyCombination SaveAsKey = Qt::CTRL | Qt::SHIFT | Qt::Key_S;
inline constexpr QKeyCombination OpenKey = Qt::CTRL | Qt::Key_O;
inline constexpr QKeyCombination QuitKey = Qt::CTRL | Qt::Key_Q;
