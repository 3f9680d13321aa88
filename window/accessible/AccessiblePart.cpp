/*
 * Gives a part that a widget paints itself an accessibility interface. Its parent is the painting
 * widget, it is hidden while that widget is, and its rectangle is the subclass's Place mapped to
 * the screen. It also keeps a factory from being installed twice.
 */
#include "accessible/AccessiblePart.h"

#include <QList>

AccessiblePart::AccessiblePart(QObject* part, QAccessible::Role role)
    : QAccessibleObject(part)
    , role_(role)
{
}

QAccessibleInterface* AccessiblePart::parent() const
{
    return QAccessible::queryAccessibleInterface(Owner());
}

QAccessible::State AccessiblePart::state() const
{
    QAccessible::State state;
    state.invisible = !Owner()->isVisible();
    return state;
}

QRect AccessiblePart::rect() const
{
    const QRect place = Place();
    return {Owner()->mapToGlobal(place.topLeft()), place.size()};
}

void InstallAccessibleFactoryOnce(QAccessible::InterfaceFactory factory)
{
    // The list is static, so a factory installed by any caller is remembered for all later calls.
    static QList<QAccessible::InterfaceFactory> installed;
    if (installed.contains(factory))
        return;
    installed.append(factory);
    QAccessible::installFactory(factory);
}
