#pragma once

#include "draw/DrawTool.h"
#include "Region.h"

#include <QObject>

#include <optional>

class BoardPicture;
class LedGrid;
class PatternDocument;
class QKeyEvent;
class QMouseEvent;
class QWidget;

// The tools of the grid and the board picture besides the pen (which
// LedStroke follows), and the selection with its floating piece.
//
// Shapes: a press on one LED, a drag to another and the release draw the
// shape between them in the drawing state (switching on at first, off once
// X or the menu swaps it), as one undo step; the board picture previews it while dragging, Shift squares it (or
// keeps a line at a multiple of 45 degrees), Escape or a right-click drops
// it. By keyboard on the grid, Space marks the first LED, the arrows move,
// Space draws, Escape drops. The fill gives the area a click or Space is
// on the drawing state. The pointer shows the tool and the state.
//
// The selection is a box of LEDs dragged with "Auswahl" (or Space, arrows,
// Space), marked on both; Escape selects nothing. A pasted region floats
// over the pattern at its old place until Return or a click outside it
// lays it down (one step) or Escape drops it; the arrows and dragging move
// it, and what falls outside the board is cut off.
//
// Installed as the event filter of the grid and the picture, after the
// stroke, so that it sees their events first.
class DrawingInput : public QObject {
    Q_OBJECT

public:
    DrawingInput(PatternDocument& document, LedGrid& grid, BoardPicture& picture, QObject* parent);

    DrawTool Tool() const { return tool_; }
    void SetTool(DrawTool tool);

    // Whether the shapes and the fill switch LEDs on (else off).
    bool DrawsOn() const { return drawsOn_; }
    void SetDrawsOn(bool on);

    const std::optional<BoardBox>& Selection() const { return selection_; }

    void SelectAll();
    void SelectNothing();
    // Another file or a new sequence: no selection, no floating piece, no
    // shape being drawn is kept over it.
    void Forget();
    // Each acts on the selection, and tells whether there was one.
    bool CopySelection();
    bool CutSelection();
    bool SwitchOffSelection();
    // The region on the clipboard made the floating piece, at its old
    // place; whether the clipboard held one.
    bool PasteRegion();
    // The floating piece, or else the region on the clipboard, laid at its
    // place on every frame, or every chosen one (PatternDocument), as one
    // step; whether there was a piece. A refusal's reason goes to `refusal`.
    bool PastePieceOnFrames(QString& refusal);

signals:
    void ToolChanged(DrawTool tool);
    void DrawsOnChanged(bool on);
    // The floating piece laid down or dropped, or a new one.
    void FloatingChanged(bool floating);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Drag {
        QWidget* area;
        int first;
        int last;
        bool shift;     // squared
        bool keyboard;  // begun by Space, follows the grid's keyboard
    };
    struct PieceGrab {
        QWidget* area;
        int led;
        int left;
        int top;
    };

    bool Mouse(QWidget& area, QMouseEvent& mouse);
    bool Press(QWidget& area, int led);
    // What a key does now, or nothing; `run` does it.
    bool Key(const QKeyEvent& key, bool run);
    int LedAt(const QWidget& area, QPoint point) const;

    void BeginDrag(QWidget& area, int led, bool keyboard);
    void FollowDrag(int led, bool shift);
    void FinishDrag();
    void DropDrag();
    int DragLast() const;
    void ShowDrag();

    void Float(const PlacedRegion& piece);
    void MovePiece(int left, int top);
    void PlacePiece();
    void DropPiece();
    void ShowPiece();
    std::optional<BoardBox> PieceBox() const;

    void ShowCursor();
    void FillAt(int led);
    void ApplyPattern(const QString& name, const LedPattern& pattern);
    void ShowMarks(const std::optional<BoardBox>& box);
    void TellState();

    PatternDocument& document_;
    LedGrid& grid_;
    BoardPicture& picture_;
    DrawTool tool_ = DrawTool::Pen;
    bool drawsOn_ = true;
    std::optional<Drag> drag_;
    std::optional<BoardBox> selection_;
    std::optional<PlacedRegion> piece_;
    std::optional<PieceGrab> grab_;
    // Between a press of the left button that this object took and its
    // release.
    bool leftDown_ = false;
    // A right-click dropped a shape: its context menu does not open.
    bool swallowMenu_ = false;
    // The document changes by this object's own step.
    bool applying_ = false;
};
