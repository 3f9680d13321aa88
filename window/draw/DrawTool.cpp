/*
 * Holds the table of drawing tools, one row per tool with its action name, caption, key and
 * pointer shape. Two lookups go with it: from a tool to its row, and from a tool to the shape it
 * draws.
 */
#include "draw/DrawTool.h"

#include <algorithm>

// The rows follow the enum's order, which AddDrawActions relies on when it checks a tool's action
// by its enum value. Shift+R and Shift+E give the filled forms of the rectangle and the ellipse.
const std::array<DrawToolEntry, 8> DrawTools{{
    {DrawTool::Pen, "ToolPen", "Stift", Qt::Key_S, Qt::ArrowCursor},
    {DrawTool::Line, "ToolLine", "Linie", Qt::Key_L, Qt::CrossCursor},
    {DrawTool::Rectangle, "ToolRectangle", "Rechteck", Qt::Key_R, Qt::CrossCursor},
    {DrawTool::FilledRectangle, "ToolFilledRectangle", "Gefülltes Rechteck", Qt::SHIFT | Qt::Key_R, Qt::CrossCursor},
    {DrawTool::Ellipse, "ToolEllipse", "Ellipse", Qt::Key_E, Qt::CrossCursor},
    {DrawTool::FilledEllipse, "ToolFilledEllipse", "Gefüllte Ellipse", Qt::SHIFT | Qt::Key_E, Qt::CrossCursor},
    {DrawTool::Fill, "ToolFill", "Füllen", Qt::Key_F, Qt::PointingHandCursor},
    {DrawTool::Select, "ToolSelect", "Auswahl", Qt::Key_A, Qt::SizeAllCursor},
}};

const DrawToolEntry& DrawToolEntryOf(DrawTool tool)
{
    // A linear search over the eight rows.
    return *std::find_if(DrawTools.begin(), DrawTools.end(),
                         [tool](const DrawToolEntry& entry) { return entry.tool == tool; });
}

std::optional<Shape> ShapeOf(DrawTool tool)
{
    switch (tool) {
    case DrawTool::Line:
        return Shape::Line;
    case DrawTool::Rectangle:
        return Shape::Rectangle;
    case DrawTool::FilledRectangle:
        return Shape::FilledRectangle;
    case DrawTool::Ellipse:
        return Shape::Ellipse;
    case DrawTool::FilledEllipse:
        return Shape::FilledEllipse;
    // Every enumerator is listed and there is no default, so compilers can warn when a tool is
    // added without a case here.
    case DrawTool::Pen:
    case DrawTool::Fill:
    case DrawTool::Select:
        break;
    }
    return std::nullopt;
}
