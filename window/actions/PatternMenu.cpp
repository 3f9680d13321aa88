/*
 * Builds the context menu once, at construction, from the window's shared actions plus four
 * entries of its own for the column and row under the pointer. Open records the LED, shows or
 * hides those entries and their separator, rewrites their texts and pops the menu up. Each of the
 * four builds its edit from the last recorded LED when it fires.
 */
#include "actions/PatternMenu.h"

#include "PatternDocument.h"
#include "PatternTransforms.h"

#include <QAction>
#include <QMenu>

PatternMenu::PatternMenu(const PatternActions& actions, const QList<QAction*>& more, PatternDocument& document,
                         QWidget& owner)
    : QObject(&owner), actions_(actions), more_(more), document_(document), owner_(owner)
{
    Build();
}

void PatternMenu::Open(const QPoint& globalPos, int led)
{
    OfferColumnAndRow(led);
    menu_->popup(globalPos);
}

void PatternMenu::Build()
{
    menu_ = new QMenu(&owner_);
    menu_->setObjectName(QStringLiteral("PatternMenu"));
    menu_->addActions({actions_.undo, actions_.redo});
    menu_->addSeparator();

    // The entry's own text names the step.
    const auto entry = [this](const char* name, PatternDocument::Edit (*edit)(int led)) {
        QAction* action = menu_->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        // The undo step takes the text at trigger time, as OfferColumnAndRow last set it, for
        // example "Spalte 3 einschalten".
        connect(action, &QAction::triggered, this, [this, action, edit] { document_.Apply(action->text(), edit(led_)); });
        return action;
    };
    columnAndRow_ = {
        entry("ColumnOn", [](int led) -> PatternDocument::Edit {
            return [column = ColumnOfLed(led)](const LedPattern& pattern) { return WithColumn(pattern, column, true); };
        }),
        entry("ColumnOff", [](int led) -> PatternDocument::Edit {
            return [column = ColumnOfLed(led)](const LedPattern& pattern) { return WithColumn(pattern, column, false); };
        }),
        entry("RowOn", [](int led) -> PatternDocument::Edit {
            return [row = RowOfLed(led)](const LedPattern& pattern) { return WithRow(pattern, row, true); };
        }),
        entry("RowOff", [](int led) -> PatternDocument::Edit {
            return [row = RowOfLed(led)](const LedPattern& pattern) { return WithRow(pattern, row, false); };
        }),
        menu_->addSeparator()};

    menu_->addActions(actions_.edits);
    menu_->addSeparator();
    menu_->addActions({actions_.copyLines, actions_.pasteLines});
    if (!more_.isEmpty()) {
        menu_->addSeparator();
        menu_->addActions(more_);
    }
}

void PatternMenu::OfferColumnAndRow(int led)
{
    led_ = led;
    // With led 0, all five entries disappear, separator included, and the menu shows no empty
    // section.
    for (QAction* entry : columnAndRow_)
        entry->setVisible(led != 0);
    if (led == 0)
        return;
    const int column = ColumnOfLed(led);
    // Rows are counted from 1 at the top for the user.
    const int row = RowOfLed(led) + 1;
    columnAndRow_[0]->setText(QStringLiteral("Spalte %1 einschalten").arg(column));
    columnAndRow_[1]->setText(QStringLiteral("Spalte %1 ausschalten").arg(column));
    columnAndRow_[2]->setText(QStringLiteral("Zeile %1 einschalten").arg(row));
    columnAndRow_[3]->setText(QStringLiteral("Zeile %1 ausschalten").arg(row));
}
