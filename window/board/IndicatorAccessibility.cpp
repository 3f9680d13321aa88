/*
 * Gives screen readers an interface for each indicator and for the board picture. A factory hands
 * one out by class name. The picture's interface lists its Indicator children in LED order and
 * answers child lookups from a cached list. Each indicator's interface reads its name, its lit
 * state and its place from the indicator itself.
 */
#include "board/IndicatorAccessibility.h"

#include "accessible/AccessiblePart.h"
#include "board/BoardPicture.h"
#include "board/Indicator.h"
#include "LedPattern.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <vector>

namespace {

class AccessibleIndicator : public AccessiblePart {
public:
    explicit AccessibleIndicator(Indicator* indicator)
        : AccessiblePart(indicator, QAccessible::Indicator)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name:
            // For example, LED 7 is named "Anzeige LED 7".
            return QStringLiteral("Anzeige LED %1").arg(TheIndicator()->Led());
        case QAccessible::Description:
            // Only IsLit counts here, so a ghost is heard as "aus".
            return TheIndicator()->IsLit() ? QStringLiteral("an") : QStringLiteral("aus");
        default:
            return {};
        }
    }

protected:
    QRect Place() const override { return TheIndicator()->Place(); }

private:
    // This cast holds because InterfaceFor makes this interface only for objects whose class name
    // is Indicator's.
    Indicator* TheIndicator() const { return static_cast<Indicator*>(object()); }
};

class AccessibleBoardPicture : public QAccessibleWidget {
public:
    explicit AccessibleBoardPicture(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    int childCount() const override { return static_cast<int>(Indicators().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const std::vector<Indicator*>& indicators = Indicators();
        // An index outside the list gives nullptr.
        return index >= 0 && index < static_cast<int>(indicators.size())
                   ? QAccessible::queryAccessibleInterface(indicators[static_cast<std::size_t>(index)])
                   : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* indicator = child == nullptr ? nullptr : qobject_cast<Indicator*>(child->object());
        const std::vector<Indicator*>& indicators = Indicators();
        // The children stand in the order of their LEDs.
        const auto index = indicator == nullptr ? indicators.size() : static_cast<std::size_t>(indicator->Led() - 1);
        return index < indicators.size() && indicators[index] == indicator ? static_cast<int>(index) : -1;
    }

private:
    // Gathered once: a screen reader walking the 120 children asks for each
    // in turn. Until the picture has all its indicators, gathered again.
    const std::vector<Indicator*>& Indicators() const
    {
        // Once LedCount indicators are cached, the widget's children are not walked again.
        if (indicators_.size() == LedCount)
            return indicators_;
        indicators_.clear();
        // Only the picture's direct children of class Indicator are gathered, in the order the
        // widget keeps them.
        for (QObject* child : widget()->children())
            if (auto* indicator = qobject_cast<Indicator*>(child))
                indicators_.push_back(indicator);
        return indicators_;
    }

    mutable std::vector<Indicator*> indicators_;
};

QAccessibleInterface* InterfaceFor(const QString& className, QObject* object)
{
    // Qt asks by class name. The object's type is known from the match, which makes the static
    // casts below hold.
    if (className == QLatin1String(Indicator::staticMetaObject.className()))
        return new AccessibleIndicator(static_cast<Indicator*>(object));
    if (className == QLatin1String(BoardPicture::staticMetaObject.className()))
        return new AccessibleBoardPicture(static_cast<BoardPicture*>(object));
    return nullptr;
}

} // namespace

void InstallIndicatorAccessibility()
{
    InstallAccessibleFactoryOnce(InterfaceFor);
}
