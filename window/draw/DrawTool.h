#pragma once

#include "Shapes.h"

#include <QKeyCombination>

#include <array>
#include <optional>
#include <string_view>

// What a press on the grid or the board picture does: the tools of the
// "Zeichnen" menu, in the menu's order.
enum class DrawTool { Pen, Line, Rectangle, FilledRectangle, Ellipse, FilledEllipse, Fill, Select };

struct DrawToolEntry {
    DrawTool tool;
    std::string_view name;     // the action's objectName
    std::string_view caption;  // the menu entry, what a screen reader hears and the undo step, UTF-8
    QKeyCombination key;       // works while the grid or the board picture has the focus
    // Over the grid and the board picture for the pen and the selection;
    // the shapes and the fill draw one of their own that shows the drawing
    // state (DrawCursor), in the spirit of the shape named here.
    Qt::CursorShape cursor;
};

extern const std::array<DrawToolEntry, 8> DrawTools;

// Swaps the state the shapes and the fill draw in, on the grid and the
// board picture.
inline constexpr QKeyCombination SwapDrawStateKey{Qt::Key_X};

const DrawToolEntry& DrawToolEntryOf(DrawTool tool);

// The shape a tool draws; none for the pen, the fill and the selection.
std::optional<Shape> ShapeOf(DrawTool tool);
