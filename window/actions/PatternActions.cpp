/*
 * Creates the window's actions: undo and redo from the document's undo stack, one action for each
 * PatternCommands row, and the rest calling the handlers given. Every action passes through
 * AddWindowAction. The edits ask for the selection each time they fire, so one action acts on
 * either the whole pattern or a box.
 */
#include "actions/PatternActions.h"

#include "actions/ActionKeys.h"
#include "actions/WindowAction.h"
#include "look/Layout.h"
#include "actions/PatternCommands.h"
#include "PatternDocument.h"
#include "UndoTexts.h"

#include <QAction>
#include <QKeySequence>
#include <QUndoStack>
#include <QWidget>

#include <utility>

namespace {

QAction* Add(QWidget& window, const char* name, const QString& text, const QList<QKeySequence>& keys,
             std::function<void()> run)
{
    QAction* action = AddWindowAction(window, QString::fromLatin1(name), text, keys);
    // The window is the connection's context object, so the connection ends when the window is
    // destroyed.
    QObject::connect(action, &QAction::triggered, &window, std::move(run));
    return action;
}

} // namespace

QList<QAction*> PatternActions::All() const
{
    QList<QAction*> all{undo, redo};
    all += edits;
    all += {copyLines, pasteLines, open, save, saveAs, savePattern, quit};
    return all;
}

PatternActions AddPatternActions(QWidget& window, PatternDocument& document, const ActionHandlers& commands)
{
    InstallUndoTexts();
    PatternActions actions;
    QUndoStack& steps = document.Steps();
    actions.undo = AddWindowAction(window, steps.createUndoAction(&window), QStringLiteral("Undo"), Keys({UndoKey}));
    // Both Ctrl+Y and Ctrl+Shift+Z trigger redo, and the tooltip names only the first of them.
    actions.redo = AddWindowAction(window, steps.createRedoAction(&window), QStringLiteral("Redo"), Keys({RedoKeys[0], RedoKeys[1]}));
    for (const PatternCommand& command : PatternCommands) {
        const QString caption = Utf8(command.caption);
        // These are copied into locals so that the lambda below captures values rather than parts
        // of the table or the handlers.
        const auto edit = command.edit;
        const auto editRegion = command.editRegion;
        const auto selection = commands.selection;
        actions.edits.append(Add(window, command.name.data(), caption,
                                 command.key.key() == Qt::Key_unknown ? QList<QKeySequence>() : Keys({command.key}),
                                 [&document, caption, edit, editRegion, selection] {
                                     // An empty selection handler counts as no selection, which
                                     // means the whole pattern is edited.
                                     const std::optional<BoardBox> box = selection ? selection() : std::nullopt;
                                     if (!box) {
                                         // With no box, the table's whole-pattern edit runs; with
                                         // a box, EditedWithin applies the command's region form
                                         // to that box alone.
                                         document.Apply(caption, edit);
                                         return;
                                     }
                                     document.Apply(caption, [&box, editRegion](const LedPattern& pattern) {
                                         return EditedWithin(pattern, *box, editRegion);
                                     });
                                 }));
    }
    actions.copyLines = Add(window, "CopyLines", QStringLiteral("Programmzeilen kopieren"), Keys({CopyLinesKey}),
                            commands.copyLines);
    actions.pasteLines = Add(window, "PasteLines", QStringLiteral("Programmzeilen einfügen"), Keys({PasteLinesKey}),
                             commands.pasteLines);
    actions.open = Add(window, "Open", QStringLiteral("Öffnen…"), Keys({OpenKey}), commands.open);
    actions.save = Add(window, "Save", QStringLiteral("Speichern"), Keys({SaveKey}), commands.save);
    actions.saveAs = Add(window, "SaveAs", QStringLiteral("Speichern unter…"), Keys({SaveAsKey}), commands.saveAs);
    // The key list is empty, so this action has no shortcut and its tooltip is its text alone.
    actions.savePattern = Add(window, "SavePattern", QStringLiteral("Muster speichern…"), {}, commands.savePattern);
    actions.quit = Add(window, "Quit", QStringLiteral("Beenden"), Keys({QuitKey}), commands.quit);
    return actions;
}
