/*
 * Builds a window's drawing actions and keeps them in step with DrawingInput in both directions.
 * Triggering an action calls the matching DrawingInput method. DrawingInput's ToolChanged and
 * DrawsOnChanged signals check the matching action. The tools form one exclusive group and the two
 * states another. The selection commands are also added to the grid and the picture. Everything is
 * gathered into the "Zeichnen" context menu, which the caller receives in DrawActions.
 */
#include "draw/DrawActions.h"

#include "actions/ActionKeys.h"
#include "actions/WindowAction.h"
#include "draw/DrawingInput.h"
#include "look/Layout.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QWidget>

#include <tuple>
#include <utility>

namespace {

// Every action here is made through this helper, so all of them start with the widget shortcut
// context.
QAction* Make(QWidget& window, const char* name, const QString& text, const QList<QKeySequence>& keys)
{
    QAction* action = AddWindowAction(window, QString::fromLatin1(name), text, keys);
    // Shown, and taken by the grid and the picture where they apply; the
    // window's own keys stay the window's.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

} // namespace

DrawActions AddDrawActions(QWidget& window, DrawingInput& drawing, const QList<QWidget*>& areas,
                           std::function<void()> pasteOnAllFrames)
{
    DrawActions actions;
    // The group is exclusive, so checking one tool unchecks the one checked before.
    auto* group = new QActionGroup(&window);
    group->setExclusive(true);
    for (const DrawToolEntry& entry : DrawTools) {
        QAction* action = Make(window, entry.name.data(), Utf8(entry.caption), Keys({entry.key}));
        action->setCheckable(true);
        // The action of the tool that DrawingInput holds now starts checked.
        action->setChecked(entry.tool == drawing.Tool());
        group->addAction(action);
        const DrawTool tool = entry.tool;
        // The tool is copied on each pass of the loop. With drawing as the context, the connection
        // ends if drawing is destroyed first.
        QObject::connect(action, &QAction::triggered, &drawing, [&drawing, tool] { drawing.SetTool(tool); });
        actions.tools.append(action);
    }
    // The action is found by the tool's enum value. This works because DrawTools lists the tools
    // in the enum's order: for example, Fill is 6 and its action is the seventh.
    QObject::connect(&drawing, &DrawingInput::ToolChanged, group, [tools = actions.tools](DrawTool tool) {
        tools[static_cast<int>(tool)]->setChecked(true);
    });

    auto* states = new QActionGroup(&window);
    states->setExclusive(true);
    // Index 0 is "Einschalten" (on) and index 1 is "Ausschalten" (off). showState depends on this
    // order.
    for (const auto& [name, caption, on] : {std::tuple{"DrawOn", QStringLiteral("Einschalten"), true},
                                           std::tuple{"DrawOff", QStringLiteral("Ausschalten"), false}}) {
        QAction* action = Make(window, name, caption, {});
        action->setCheckable(true);
        states->addAction(action);
        // The init-capture copies the bound value, because a lambda cannot capture a structured
        // binding before C++20.
        QObject::connect(action, &QAction::triggered, &drawing, [&drawing, on = on] { drawing.SetDrawsOn(on); });
        actions.states.append(action);
    }
    // For on true, "Einschalten" is checked and has no key, while "Ausschalten" shows X, the key
    // that would switch to it.
    const auto showState = [states = actions.states](bool on) {
        states[on ? 0 : 1]->setChecked(true);
        SetActionKeys(*states[on ? 0 : 1], {});
        SetActionKeys(*states[on ? 1 : 0], Keys({SwapDrawStateKey}));
        // The key is the grid's and the picture's, as the tools' keys are.
        for (QAction* state : states)
            state->setShortcutContext(Qt::WidgetShortcut);
    };
    showState(drawing.DrawsOn());
    // This runs again on each change, so X always stands beside the state that is not chosen.
    QObject::connect(&drawing, &DrawingInput::DrawsOnChanged, states, showState);

    // These are the platform's standard keys, for example Ctrl+A on Windows.
    actions.selectAll = Make(window, "SelectAll", QStringLiteral("Alles auswählen"), {QKeySequence::SelectAll});
    QObject::connect(actions.selectAll, &QAction::triggered, &drawing, [&drawing] { drawing.SelectAll(); });
    actions.cut = Make(window, "CutSelection", QStringLiteral("Auswahl ausschneiden"), {QKeySequence::Cut});
    QObject::connect(actions.cut, &QAction::triggered, &drawing, [&drawing] { drawing.CutSelection(); });
    actions.switchOff = Make(window, "SwitchOffSelection", QStringLiteral("Auswahl ausschalten"),
                             {QKeySequence::Delete});
    QObject::connect(actions.switchOff, &QAction::triggered, &drawing, [&drawing] { drawing.SwitchOffSelection(); });
    actions.pasteOnAllFrames = Make(window, "PasteOnAllFrames", QStringLiteral("In alle Bilder einfügen"), {});
    // The function is moved into the connection. With the window as the context, the connection
    // ends with the window.
    QObject::connect(actions.pasteOnAllFrames, &QAction::triggered, &window, std::move(pasteOnAllFrames));

    // The grid and the picture take the selection's keys themselves.
    for (QWidget* area : areas)
        area->addActions({actions.selectAll, actions.cut, actions.switchOff});

    // The menu is parented to the window, which deletes it.
    actions.menu = new QMenu(QStringLiteral("Zeichnen"), &window);
    actions.menu->setObjectName(QStringLiteral("DrawContextMenu"));
    actions.menu->addActions(actions.tools);
    actions.menu->addSeparator();
    actions.menu->addActions(actions.states);
    actions.menu->addSeparator();
    actions.menu->addActions({actions.selectAll, actions.cut, actions.switchOff, actions.pasteOnAllFrames});
    return actions;
}
