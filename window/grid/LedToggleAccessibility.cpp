/*
 * Gives the LED grid and each of its toggles an accessible interface, both built by one factory
 * that Qt calls with a class name. The grid's interface reports LedCount children, maps index i to
 * toggle i + 1, a screen point to the LED under it and its focus to the grid's focused LED. Each
 * toggle's interface reads its state and texts from the toggle and hands its actions to the grid,
 * which does the switching and the focusing. indexOfChild finds a toggle only when the grid is
 * that toggle's QObject parent.
 */
#include "grid/LedToggleAccessibility.h"

#include "accessible/AccessiblePart.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "LedPattern.h"

#include <QAccessibleWidget>

namespace {

class AccessibleLedToggle : public AccessiblePart, public QAccessibleActionInterface {
public:
    explicit AccessibleLedToggle(LedToggle* toggle)
        : AccessiblePart(toggle, QAccessible::Button)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; every other interface type asked for gives null.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = AccessiblePart::state();
        state.checkable = true;
        state.checked = Toggle()->isChecked();
        state.focusable = true;
        // A toggle counts as focused only while the grid itself has keyboard focus and its focused
        // LED is this one; otherwise it is focusable but not focused.
        state.focused = Grid()->hasFocus() && Grid()->FocusedLed() == Toggle()->Led();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // E.g. "LED 15"; the description reuses the tooltip, so a screen reader hears the same
            // column, bit and value as the mouse shows.
            return QStringLiteral("LED %1").arg(Toggle()->Led());
        case QAccessible::Description:
            return Toggle()->toolTip();
        default:
            return {};
        }
    }

    // A press and a toggle both switch the LED, as a click does.
    QStringList actionNames() const override { return {toggleAction(), pressAction(), setFocusAction()}; }

    void doAction(const QString& name) override
    {
        // An action name that matches none of the three does nothing.
        if (name == toggleAction() || name == pressAction())
            Grid()->SwitchLed(Toggle()->Led());
        else if (name == setFocusAction())
            Grid()->FocusLed(Toggle()->Led());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

protected:
    QRect Place() const override { return Toggle()->Place(); }

private:
    LedToggle* Toggle() const { return static_cast<LedToggle*>(object()); }
    LedGrid* Grid() const { return static_cast<LedGrid*>(Owner()); }
};

class AccessibleLedGrid : public QAccessibleWidget {
public:
    explicit AccessibleLedGrid(LedGrid* grid)
        : QAccessibleWidget(grid)
    {
    }

    int childCount() const override { return LedCount; }

    QAccessibleInterface* child(int index) const override
    {
        // Index 0 is LED 1; an index outside 0 to LedCount - 1 gives null. The toggle's interface
        // comes from InterfaceFor the first time it is asked for.
        return index >= 0 && index < LedCount ? QAccessible::queryAccessibleInterface(Grid()->Toggle(index + 1))
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* toggle = child == nullptr ? nullptr : qobject_cast<LedToggle*>(child->object());
        // The inverse of child(): LED n is index n - 1. A null child, an object that is no
        // LedToggle, or a toggle of another grid gives -1.
        return toggle != nullptr && toggle->parent() == Grid() ? toggle->Led() - 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // x and y are screen coordinates, so they are mapped into the grid first; LedAt returning
        // 0 means no LED lies there.
        const int led = Grid()->LedAt(Grid()->mapFromGlobal(QPoint(x, y)));
        return led == 0 ? nullptr : child(led - 1);
    }

    QAccessibleInterface* focusChild() const override
    {
        // Null while the grid lacks focus.
        return Grid()->hasFocus() ? child(Grid()->FocusedLed() - 1) : nullptr;
    }

private:
    LedGrid* Grid() const { return static_cast<LedGrid*>(widget()); }
};

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object)
{
    // Matched by class name, as Qt passes it to a factory; each match builds a new interface for
    // that object.
    if (className == QLatin1String(LedToggle::staticMetaObject.className()))
        return new AccessibleLedToggle(static_cast<LedToggle*>(object));
    if (className == QLatin1String(LedGrid::staticMetaObject.className()))
        return new AccessibleLedGrid(static_cast<LedGrid*>(object));
    return nullptr;
}

} // namespace

void InstallLedToggleAccessibility()
{
    InstallAccessibleFactoryOnce(InterfaceFor);
}
