#pragma once

#include "Region.h"

#include <QList>

#include <functional>
#include <optional>

class PatternDocument;
class QAction;
class QWidget;

// The window's commands besides its buttons, one QAction each with its
// German text, its keys, its tooltip and what it does. The window holds them
// all, so each key is registered once; the context menu shows the same
// actions with their keys. A focused text field keeps its own keys (Ctrl+Z,
// Ctrl+C, Ctrl+V ...): Qt asks it first. Undo and redo come from the
// document's undo stack, which keeps their texts and enabled state.
struct PatternActions {
    QAction* undo = nullptr;
    QAction* redo = nullptr;
    // The edits of the whole pattern, in the menu's order.
    QList<QAction*> edits;
    QAction* copyLines = nullptr;
    QAction* pasteLines = nullptr;
    // "Öffnen…" (Ctrl+O): a pattern or a sequence file, as its suffix says.
    QAction* open = nullptr;
    // "Speichern" (Ctrl+S): what a save before closing would write, into
    // its open file.
    QAction* save = nullptr;
    // "Speichern unter…" (Ctrl+Shift+S): the same, always through the dialog.
    QAction* saveAs = nullptr;
    // "Muster speichern…": the pattern, as its button saves it.
    QAction* savePattern = nullptr;
    QAction* quit = nullptr;

    // Every action, in the order above.
    QList<QAction*> All() const;
};

// What the actions that are more than an edit of the pattern do.
struct ActionHandlers {
    std::function<void()> open;
    std::function<void()> save;
    std::function<void()> saveAs;
    std::function<void()> savePattern;
    std::function<void()> copyLines;
    std::function<void()> pasteLines;
    std::function<void()> quit;
    // The LEDs the edits act on alone, or none for the whole pattern.
    std::function<std::optional<BoardBox>()> selection;
};

// Makes the actions, owned by and added to `window`.
PatternActions AddPatternActions(QWidget& window, PatternDocument& document, const ActionHandlers& commands);
