#pragma once

#include <QAccessible>
#include <QAccessibleObject>
#include <QRect>
#include <QWidget>

// Screen readers hear a part that a widget paints itself, such as a toggle
// of the LED grid or an indicator of the board picture, as a child of that
// widget with no children of its own, standing at the part's place and
// hidden while the widget is.
class AccessiblePart : public QAccessibleObject {
public:
    AccessiblePart(QObject* part, QAccessible::Role role);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return role_; }
    QAccessible::State state() const override;
    QRect rect() const override;

protected:
    // The widget that paints the part, its parent.
    QWidget* Owner() const { return static_cast<QWidget*>(object()->parent()); }
    // Where the part stands in its owner.
    virtual QRect Place() const = 0;

private:
    QAccessible::Role role_;
};

// Installs `factory` for the interfaces screen readers ask for from now on;
// installing the same one again changes nothing.
void InstallAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);
