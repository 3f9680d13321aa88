/*
 * Builds and opens the pattern's context menu: undo and redo, column and row edits for the LED
 * under the pointer, the pattern commands and copying and pasting of lines. The menu is built on
 * the first open, and every open refreshes the undo texts and the column and row entries. Its
 * edits are passed to the handlers' edit function with the entry's text as the step's name.
 */
#include "PatternMenu.h"

#include "Layout.h"
#include "PatternCommands.h"
#include "PatternTransforms.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QUndoStack>

#include <utility>

namespace {

// Shown beside the entry only: the window's own shortcuts do the work, so
// the menu's entries never compete with them.
void ShowKeys(QAction& action, const QList<QKeySequence>& keys)
{
    action.setShortcuts(keys);
    // Bound to the menu widget itself, these shortcuts fire only while the menu has the focus; the
    // keys are mainly shown in it.
    action.setShortcutContext(Qt::WidgetShortcut);
    action.setShortcutVisibleInContextMenu(true);
}

QString StepEntry(const QString& verb, bool can, const QString& step)
{
    // With a step to take, its name follows the verb: "Rückgängig: LED 15 einschalten"; without
    // one the verb stands alone.
    return can ? QStringLiteral("%1: %2").arg(verb, step) : verb;
}

} // namespace

PatternMenu::PatternMenu(QUndoStack& steps, Handlers handlers, QWidget& owner)
    : QObject(&owner), steps_(steps), handlers_(std::move(handlers)), owner_(owner)
{
}

void PatternMenu::Open(const QPoint& globalPos, int led)
{
    // Built once on the first open, then reused.
    if (menu_ == nullptr)
        Build();
    // Refreshed on every open, because the history changes between opens.
    undo_->setEnabled(steps_.canUndo());
    undo_->setText(StepEntry(QStringLiteral("Rückgängig"), steps_.canUndo(), steps_.undoText()));
    redo_->setEnabled(steps_.canRedo());
    redo_->setText(StepEntry(QStringLiteral("Wiederholen"), steps_.canRedo(), steps_.redoText()));
    OfferColumnAndRow(led);
    menu_->popup(globalPos);
}

QAction* PatternMenu::AddEntry(const char* name, std::function<void()> run)
{
    // Text is set later: at once for fixed entries, on each open for column, row and undo entries.
    QAction* action = menu_->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, std::move(run));
    return action;
}

void PatternMenu::Build()
{
    menu_ = new QMenu(&owner_);
    menu_->setObjectName(QStringLiteral("PatternMenu"));

    undo_ = AddEntry("Undo", [this] { steps_.undo(); });
    ShowKeys(*undo_, {QKeySequence(UndoKey)});
    redo_ = AddEntry("Redo", [this] { steps_.redo(); });
    ShowKeys(*redo_, {QKeySequence(RedoKeys[0]), QKeySequence(RedoKeys[1])});
    menu_->addSeparator();

    const auto setColumn = [this](bool on) {
        return [this, on] {
            // The LED is read when the entry is triggered, so it is the one the menu was last
            // opened on; the entry's text becomes the step's name.
            const int column = ColumnOfLed(led_);
            handlers_.edit(columnAndRow_[on ? 0 : 1]->text(),
                           [column, on](const LedPattern& pattern) { return WithColumn(pattern, column, on); });
        };
    };
    const auto setRow = [this](bool on) {
        return [this, on] {
            const int row = RowOfLed(led_);
            handlers_.edit(columnAndRow_[on ? 2 : 3]->text(),
                           [row, on](const LedPattern& pattern) { return WithRow(pattern, row, on); });
        };
    };
    // The separator is the fifth element, so hiding the four entries hides it too.
    columnAndRow_ = {AddEntry("ColumnOn", setColumn(true)), AddEntry("ColumnOff", setColumn(false)),
                     AddEntry("RowOn", setRow(true)), AddEntry("RowOff", setRow(false)), menu_->addSeparator()};

    for (const PatternCommand& command : PatternCommands) {
        const QString caption = Utf8(command.caption);
        QAction* action = AddEntry(command.name.data(), [this, caption, edit = command.edit] {
            handlers_.edit(caption, edit);
        });
        action->setText(caption);
        // Commands without a key show none in the menu.
        if (command.key.key() != Qt::Key_unknown)
            ShowKeys(*action, {QKeySequence(command.key)});
    }
    menu_->addSeparator();

    QAction* copy = AddEntry("CopyLines", [this] { handlers_.copyLines(); });
    copy->setText(QStringLiteral("Programmzeilen kopieren"));
    ShowKeys(*copy, {QKeySequence(CopyLinesKey)});
    QAction* paste = AddEntry("PasteLines", [this] { handlers_.pasteLines(); });
    paste->setText(QStringLiteral("Programmzeilen einfügen"));
    ShowKeys(*paste, {QKeySequence(PasteLinesKey)});
}

void PatternMenu::OfferColumnAndRow(int led)
{
    led_ = led;
    // Opened away from any LED (led 0), the column and row entries and their separator are hidden.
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
