/*
 * Turns mouse and key input on the grid and the board picture into drawing, through event filters
 * installed on both. It holds three kinds of passing state: drag_, a shape or selection box being
 * drawn by mouse or by keyboard; piece_, a pasted region floating over the pattern, with grab_ set
 * while the mouse moves it; and selection_. Previews go only to the picture through SetPattern.
 * The document changes only through ApplyPattern or the paste on all frames, and applying_ is set
 * during both so the PatternChanged handler ignores its own changes. Changes of the marked box
 * also refresh the accessible description of the tool and the box size.
 */
#include "draw/DrawingInput.h"

#include "board/BoardPicture.h"
#include "draw/DrawCursor.h"
#include "draw/RegionClipboard.h"
#include "grid/LedGrid.h"
#include "look/Layout.h"
#include "PatternDocument.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

bool IsArrow(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
}

QString Caption(DrawTool tool) { return Utf8(DrawToolEntryOf(tool).caption); }

// The part of a piece on the board.
std::optional<BoardBox> OnBoard(const PlacedRegion& piece)
{
    // The box is clipped to the board, with columns counted from 1 and rows from 0. For example, a
    // piece at left 0 with 3 columns covers columns 1 to 2. A piece wholly off the board gives no
    // box.
    const BoardBox box{std::max(piece.left, 1), std::max(piece.top, 0),
                       std::min(piece.left + piece.region.columns - 1, ColumnCount),
                       std::min(piece.top + piece.region.rows - 1, RowCount - 1)};
    if (box.left > box.right || box.top > box.bottom)
        return std::nullopt;
    return box;
}

} // namespace

DrawingInput::DrawingInput(PatternDocument& document, LedGrid& grid, BoardPicture& picture, QObject* parent)
    : QObject(parent), document_(document), grid_(grid), picture_(picture)
{
    // The filters see the areas' input before the areas do, so a press the tool takes never
    // reaches the widget.
    grid_.installEventFilter(this);
    picture_.installEventFilter(this);
    // Another change of the LEDs (an undo, a command, another frame) drops
    // a shape being dragged; a floating piece stays over the new LEDs.
    connect(&document_, &PatternDocument::PatternChanged, this, [this] {
        // Changes this object makes itself are skipped. ApplyPattern repaints the picture itself.
        if (applying_)
            return;
        // Only a shape's preview is stale after the change. A selection drag shows marks, not
        // LEDs, so it continues.
        if (drag_ && ShapeOf(tool_))
            DropDrag();
        if (piece_)
            ShowPiece();
    });
    // During a keyboard drag, the end of the box or shape follows the grid's focused LED.
    connect(&grid_, &LedGrid::FocusMoved, this, [this](int led) {
        if (drag_ && drag_->keyboard)
            FollowDrag(led, false);
    });
    // Sets the cursor and the accessible description. The ToolChanged emitted here reaches no
    // receiver, since none can be connected yet.
    SetTool(DrawTool::Pen);
}

void DrawingInput::SetTool(DrawTool tool)
{
    // A drag in progress is dropped, since its preview belongs to the old tool.
    if (drag_)
        DropDrag();
    tool_ = tool;
    ShowCursor();
    TellState();
    emit ToolChanged(tool);
}

void DrawingInput::SetDrawsOn(bool on)
{
    // Returning early on no change ends the loop in which the "Einschalten" action's trigger calls
    // this function and the emitted signal checks that action again.
    if (on == drawsOn_)
        return;
    drawsOn_ = on;
    ShowCursor();
    // A shape being drawn follows at once.
    if (drag_ && ShapeOf(tool_))
        ShowDrag();
    emit DrawsOnChanged(on);
}

void DrawingInput::ShowCursor()
{
    const QCursor cursor = DrawCursor(tool_, drawsOn_);
    grid_.setCursor(cursor);
    picture_.setCursor(cursor);
}

void DrawingInput::Forget()
{
    // The order is drag, then piece, then selection. Each drop repaints the picture from the
    // document.
    if (drag_)
        DropDrag();
    if (piece_)
        DropPiece();
    SelectNothing();
}

// The area of the LED's state, unless it is in the drawing state already.
void DrawingInput::FillAt(int led)
{
    // LEDs are numbered from 1, so LED n is at index n - 1. An LED already in the drawing state
    // leads to no change at all.
    if (document_.Pattern()[led - 1] != drawsOn_)
        ApplyPattern(Caption(tool_), Filled(document_.Pattern(), led));
}

void DrawingInput::SelectAll()
{
    // A floating piece is put into the pattern first, so its LEDs are part of what gets selected.
    if (piece_)
        PlacePiece();
    selection_ = BoardBox{};
    ShowMarks(selection_);
}

void DrawingInput::SelectNothing()
{
    selection_.reset();
    ShowMarks(selection_);
}

bool DrawingInput::CopySelection()
{
    if (!selection_)
        return false;
    // The region is copied together with its left and top, so pasting it puts it back at the same
    // place.
    PutRegionOnClipboard({RegionOf(document_.Pattern(), *selection_), selection_->left, selection_->top});
    return true;
}

bool DrawingInput::CutSelection()
{
    // Without a selection, nothing is copied and nothing is switched off.
    if (!CopySelection())
        return false;
    ApplyPattern(QStringLiteral("Ausschneiden"), WithBoxSwitched(document_.Pattern(), *selection_, false));
    return true;
}

bool DrawingInput::SwitchOffSelection()
{
    if (!selection_)
        return false;
    ApplyPattern(QStringLiteral("Auswahl ausschalten"), WithBoxSwitched(document_.Pattern(), *selection_, false));
    return true;
}

bool DrawingInput::PasteRegion()
{
    const std::optional<PlacedRegion> placed = RegionFromClipboard();
    if (!placed)
        return false;
    // A piece already floating is placed first, so two pastes in a row leave the first piece in
    // the pattern.
    if (piece_)
        PlacePiece();
    Float(*placed);
    return true;
}

bool DrawingInput::PastePieceOnFrames(QString& refusal)
{
    // A floating piece takes precedence over the clipboard.
    std::optional<PlacedRegion> piece = piece_;
    if (!piece)
        piece = RegionFromClipboard();
    if (!piece)
        return false;
    // The piece is dropped rather than placed, since the document puts it onto every frame
    // instead.
    if (piece_)
        DropPiece();
    applying_ = true;
    refusal = document_.PastePieceOnFrames(piece->region, piece->left, piece->top);
    applying_ = false;
    // An empty refusal means the paste succeeded. The selection then marks where the piece landed,
    // clipped to the board. true means only that a piece was there to paste.
    if (refusal.isEmpty()) {
        selection_ = OnBoard(*piece);
        ShowMarks(selection_);
    }
    return true;
}

int DrawingInput::LedAt(const QWidget& area, QPoint point) const
{
    if (&area == &grid_)
        return grid_.LedAt(point);
    return picture_.LedAt(point);
}

bool DrawingInput::eventFilter(QObject* watched, QEvent* event)
{
    // This filter is installed only on the grid and the picture, both of which are widgets.
    auto& area = static_cast<QWidget&>(*watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return Mouse(area, static_cast<QMouseEvent&>(*event));
    case QEvent::ContextMenu:
        // The context menu is held back while a drag is in progress. It is also held back once
        // after a right press has cancelled a mouse drag.
        if (!swallowMenu_ && !drag_)
            return false;
        swallowMenu_ = false;
        event->accept();
        return true;
    case QEvent::ShortcutOverride:
        // Keys of the tools' own go to them, before any shortcut of the
        // window takes them.
        if (!Key(static_cast<QKeyEvent&>(*event), false))
            return false;
        event->accept();
        return true;
    case QEvent::KeyPress:
        // The same Key call with run false only reports whether the key would be taken, which
        // answers ShortcutOverride without acting.
        return Key(static_cast<QKeyEvent&>(*event), true);
    case QEvent::KeyRelease: {
        const auto& key = static_cast<QKeyEvent&>(*event);
        // Releasing Shift during a mouse drag shows the shape again without its constraint, at the
        // last LED.
        if (key.key() == Qt::Key_Shift && drag_ && !drag_->keyboard)
            FollowDrag(drag_->last, false);
        return false;
    }
    default:
        return false;
    }
}

bool DrawingInput::Mouse(QWidget& area, QMouseEvent& mouse)
{
    const QPoint at = mouse.position().toPoint();
    const bool left = mouse.button() == Qt::LeftButton;
    switch (mouse.type()) {
    case QEvent::MouseButtonDblClick:
        // Real input sends a double click's second press as this event
        // alone; a synthetic one sends a press first, which was taken.
        if (!left || leftDown_)
            return leftDown_;
        leftDown_ = Press(area, LedAt(area, at));
        return leftDown_;
    case QEvent::MouseButtonPress:
        if (left) {
            leftDown_ = Press(area, LedAt(area, at));
            return leftDown_;
        }
        // A right press during a mouse drag cancels it.
        if (drag_ && !drag_->keyboard) {
            DropDrag();
            swallowMenu_ = true;
            return true;
        }
        return false;
    case QEvent::MouseMove: {
        if (!grab_ && !(drag_ && !drag_->keyboard))
            return false;
        // The LED is looked up in the area where the press began, with the point mapped into it,
        // so the drag keeps that area's LED numbers.
        QWidget* owner = grab_ ? grab_->area : drag_->area;
        if (!mouse.buttons().testFlag(Qt::LeftButton)) {
            // The release went elsewhere (a popup took it).
            grab_.reset();
            if (drag_)
                DropDrag();
            return false;
        }
        const int led = LedAt(*owner, area.mapTo(owner, at));
        // Moves over no LED are consumed but change nothing.
        if (led == 0)
            return true;
        if (grab_)
            MovePiece(grab_->left + ColumnOfLed(led) - ColumnOfLed(grab_->led),
                      grab_->top + RowOfLed(led) - RowOfLed(grab_->led));
        else
            FollowDrag(led, mouse.modifiers().testFlag(Qt::ShiftModifier));
        return true;
    }
    default:
        if (!left)
            return false;
        leftDown_ = false;
        if (grab_) {
            grab_.reset();
            return true;
        }
        if (!drag_ || drag_->keyboard)
            return false;
        // The release's own LED is counted before the drag finishes, if it lies on an LED.
        if (const int led = LedAt(*drag_->area, area.mapTo(drag_->area, at)); led != 0)
            FollowDrag(led, mouse.modifiers().testFlag(Qt::ShiftModifier));
        FinishDrag();
        return true;
    }
}

bool DrawingInput::Press(QWidget& area, int led)
{
    // While a piece floats, a press on it grabs it and a press anywhere else places it. Either way
    // the press starts no drawing.
    if (piece_) {
        const std::optional<BoardBox> box = PieceBox();
        if (led != 0 && box && box->Contains(led)) {
            grab_ = PieceGrab{&area, led, piece_->left, piece_->top};
            return true;
        }
        PlacePiece();
        return true;
    }
    // Returning false leaves the press to the area's own handling.
    if (tool_ == DrawTool::Pen || led == 0)
        return false;
    if (drag_)
        DropDrag();
    if (tool_ == DrawTool::Fill) {
        FillAt(led);
        return true;
    }
    // The keys (Escape, Shift) then come here.
    if (&area == &grid_)
        grid_.setFocus(Qt::MouseFocusReason);
    else
        picture_.setFocus(Qt::MouseFocusReason);
    BeginDrag(area, led, false);
    return true;
}

bool DrawingInput::Key(const QKeyEvent& key, bool run)
{
    const int code = key.key();
    // The keypad modifier is ignored, so keypad keys match the same tool keys.
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    // With run false, act only reports that the key would be taken.
    const auto act = [run](auto&& what) {
        if (run)
            what();
        return true;
    };
    // The tool keys are checked first, so they work even while a piece floats or a drag is in
    // progress.
    for (const DrawToolEntry& entry : DrawTools)
        if (entry.key == QKeyCombination(modifiers, Qt::Key(code)))
            return act([this, tool = entry.tool] { SetTool(tool); });
    if (QKeyCombination(modifiers, Qt::Key(code)) == SwapDrawStateKey)
        return act([this] { SetDrawsOn(!drawsOn_); });
    // While a piece floats, only the arrows, Enter and Escape act on it. Other keys pass on.
    if (piece_) {
        if (IsArrow(code) && modifiers == Qt::NoModifier) {
            const int dx = code == Qt::Key_Left ? -1 : code == Qt::Key_Right ? 1 : 0;
            const int dy = code == Qt::Key_Up ? -1 : code == Qt::Key_Down ? 1 : 0;
            // MovePiece keeps the piece on the board.
            return act([this, dx, dy] { MovePiece(piece_->left + dx, piece_->top + dy); });
        }
        if ((code == Qt::Key_Return || code == Qt::Key_Enter) && modifiers == Qt::NoModifier)
            return act([this] { PlacePiece(); });
        if (code == Qt::Key_Escape)
            return act([this] { DropPiece(); });
        return false;
    }
    if (drag_) {
        if (code == Qt::Key_Escape)
            return act([this] { DropDrag(); });
        // Only the real key press acts here, so ShortcutOverride passes Shift on. The constraint
        // shows at once, without waiting for a mouse move.
        if (code == Qt::Key_Shift && !drag_->keyboard && key.type() == QEvent::KeyPress)
            return act([this] { FollowDrag(drag_->last, true); });
        if (code == Qt::Key_Space && drag_->keyboard && modifiers == Qt::NoModifier) {
            // Auto-repeated Space is consumed but ignored, so holding Space does not finish the
            // drag.
            if (key.isAutoRepeat())
                return act([] {});
            return act([this] { FinishDrag(); });
        }
        return false;
    }
    const bool onGrid = grid_.hasFocus();
    // On the grid, Space at the focused LED fills or starts a keyboard drag. A second Space,
    // handled above, finishes the drag.
    if (code == Qt::Key_Space && modifiers == Qt::NoModifier && onGrid && tool_ != DrawTool::Pen) {
        if (key.isAutoRepeat())
            return act([] {});
        if (tool_ == DrawTool::Fill)
            return act([this] { FillAt(grid_.FocusedLed()); });
        return act([this] { BeginDrag(grid_, grid_.FocusedLed(), true); });
    }
    // Escape clears the selection only when there is one. Otherwise the key passes on.
    if (selection_ && code == Qt::Key_Escape && modifiers == Qt::NoModifier)
        return act([this] { SelectNothing(); });
    return false;
}

void DrawingInput::BeginDrag(QWidget& area, int led, bool keyboard)
{
    // The drag starts with both its first and last LED set to the pressed LED, without Shift.
    drag_ = Drag{&area, led, led, false, keyboard};
    ShowDrag();
}

void DrawingInput::FollowDrag(int led, bool shift)
{
    // A move to the same LED with the same Shift state does nothing, which avoids a repaint.
    if (!drag_ || (led == drag_->last && shift == drag_->shift))
        return;
    drag_->last = led;
    drag_->shift = shift;
    ShowDrag();
}

int DrawingInput::DragLast() const
{
    const std::optional<Shape> shape = ShapeOf(tool_);
    // Shift constrains only shapes. A selection box always follows the last LED as it is.
    if (drag_->shift && shape)
        return ConstrainedLast(*shape, drag_->first, drag_->last);
    return drag_->last;
}

void DrawingInput::ShowDrag()
{
    // A shape is previewed on the picture only, and the document stays as it is until FinishDrag.
    if (const std::optional<Shape> shape = ShapeOf(tool_))
        picture_.SetPattern(WithShape(document_.Pattern(), *shape, drag_->first, DragLast(), drawsOn_));
    else
        ShowMarks(BoxBetween(drag_->first, drag_->last));
    TellState();
}

void DrawingInput::FinishDrag()
{
    // The drag is copied and DragLast is read before the reset, since both need drag_.
    const Drag drag = *drag_;
    const int last = DragLast();
    drag_.reset();
    if (const std::optional<Shape> shape = ShapeOf(tool_)) {
        ApplyPattern(Caption(tool_), WithShape(document_.Pattern(), *shape, drag.first, last, drawsOn_));
        return;
    }
    selection_ = BoxBetween(drag.first, last);
    ShowMarks(selection_);
}

void DrawingInput::DropDrag()
{
    drag_.reset();
    picture_.SetPattern(document_.Pattern());
    ShowMarks(selection_);
}

void DrawingInput::Float(const PlacedRegion& piece)
{
    piece_ = piece;
    selection_.reset();
    // Focus moves to the grid unless an area already has it, so the arrows, Enter and Escape reach
    // this filter.
    if (!grid_.hasFocus() && !picture_.hasFocus())
        grid_.setFocus(Qt::OtherFocusReason);
    ShowPiece();
    emit FloatingChanged(true);
}

void DrawingInput::MovePiece(int left, int top)
{
    // When the position kept on the board is the same as before, there is nothing to repaint.
    const auto [keptLeft, keptTop] = PieceKeptOnBoard(piece_->region.columns, piece_->region.rows, left, top);
    if (keptLeft == piece_->left && keptTop == piece_->top)
        return;
    piece_->left = keptLeft;
    piece_->top = keptTop;
    ShowPiece();
}

void DrawingInput::PlacePiece()
{
    // The piece is copied and its box taken before the reset, since ApplyPattern and PieceBox both
    // need it.
    const PlacedRegion piece = *piece_;
    selection_ = PieceBox();
    piece_.reset();
    grab_.reset();
    ApplyPattern(QStringLiteral("Einfügen"), WithRegion(document_.Pattern(), piece.region, piece.left, piece.top));
    ShowMarks(selection_);
    emit FloatingChanged(false);
}

void DrawingInput::DropPiece()
{
    piece_.reset();
    grab_.reset();
    picture_.SetPattern(document_.Pattern());
    ShowMarks(selection_);
    emit FloatingChanged(false);
}

void DrawingInput::ShowPiece()
{
    // The piece is shown over the current pattern on the picture only. The document is unchanged.
    picture_.SetPattern(WithRegion(document_.Pattern(), piece_->region, piece_->left, piece_->top));
    ShowMarks(PieceBox());
}

std::optional<BoardBox> DrawingInput::PieceBox() const
{
    return OnBoard(*piece_);
}

void DrawingInput::ApplyPattern(const QString& name, const LedPattern& pattern)
{
    applying_ = true;
    // Apply is given a function that ignores the current pattern and returns the one computed
    // here.
    document_.Apply(name, [&pattern](const LedPattern&) { return pattern; });
    applying_ = false;
    // Also when nothing changed: the picture showed a preview.
    picture_.SetPattern(document_.Pattern());
}

void DrawingInput::ShowMarks(const std::optional<BoardBox>& box)
{
    grid_.SetMarkedBox(box);
    picture_.SetMarkedBox(box);
    TellState();
}

// Screen readers hear the tool and the size of the selection with the grid
// and the picture.
void DrawingInput::TellState()
{
    // For example: "Werkzeug: Linie, Auswahl 3 × 2".
    QString state = QStringLiteral("Werkzeug: %1").arg(Caption(tool_));
    std::optional<BoardBox> box = selection_;
    if (drag_ && !ShapeOf(tool_))
        box = BoxBetween(drag_->first, drag_->last);
    if (piece_)
        state += QStringLiteral(", Eingefügt %1 × %2").arg(piece_->region.columns).arg(piece_->region.rows);
    else if (box)
        state += QStringLiteral(", Auswahl %1 × %2").arg(box->Columns()).arg(box->Rows());
    // Told once a change, not at every move of a drag.
    if (state == grid_.accessibleDescription())
        return;
    grid_.setAccessibleDescription(state);
    picture_.setAccessibleDescription(state);
}
