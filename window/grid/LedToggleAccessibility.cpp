#include "grid/LedToggleAccessibility.h"

#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "LedPattern.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>

namespace {

class AccessibleLedToggle : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit AccessibleLedToggle(LedToggle* toggle)
        : QAccessibleObject(toggle)
    {
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(Grid()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Button; }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.invisible = !Grid()->isVisible();
        state.checkable = true;
        state.checked = Toggle()->isChecked();
        state.focusable = true;
        state.focused = Grid()->hasFocus() && Grid()->FocusedLed() == Toggle()->Led();
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            return QStringLiteral("LED %1").arg(Toggle()->Led());
        case QAccessible::Description:
            return Toggle()->toolTip();
        default:
            return {};
        }
    }

    QRect rect() const override
    {
        const QRect place = Toggle()->Place();
        return {Grid()->mapToGlobal(place.topLeft()), place.size()};
    }

    // A press and a toggle both switch the LED, as a click does.
    QStringList actionNames() const override { return {toggleAction(), pressAction(), setFocusAction()}; }

    void doAction(const QString& name) override
    {
        if (name == toggleAction() || name == pressAction())
            Grid()->SwitchLed(Toggle()->Led());
        else if (name == setFocusAction())
            Grid()->FocusLed(Toggle()->Led());
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    LedToggle* Toggle() const { return static_cast<LedToggle*>(object()); }
    LedGrid* Grid() const { return static_cast<LedGrid*>(object()->parent()); }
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
        return index >= 0 && index < LedCount ? QAccessible::queryAccessibleInterface(Grid()->Toggle(index + 1))
                                              : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* toggle = child == nullptr ? nullptr : qobject_cast<LedToggle*>(child->object());
        return toggle != nullptr && toggle->parent() == Grid() ? toggle->Led() - 1 : -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int led = Grid()->LedAt(Grid()->mapFromGlobal(QPoint(x, y)));
        return led == 0 ? nullptr : child(led - 1);
    }

    QAccessibleInterface* focusChild() const override
    {
        return Grid()->hasFocus() ? child(Grid()->FocusedLed() - 1) : nullptr;
    }

private:
    LedGrid* Grid() const { return static_cast<LedGrid*>(widget()); }
};

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object)
{
    if (className == QLatin1String(LedToggle::staticMetaObject.className()))
        return new AccessibleLedToggle(static_cast<LedToggle*>(object));
    if (className == QLatin1String(LedGrid::staticMetaObject.className()))
        return new AccessibleLedGrid(static_cast<LedGrid*>(object));
    return nullptr;
}

} // namespace

void InstallLedToggleAccessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(InterfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}
