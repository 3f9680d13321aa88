/*
 * Builds the key list dialog afresh on each call from the actions the window holds at that moment,
 * one row per shortcut, and leaves the dialog to delete itself once it closes.
 */
#include "help/KeysDialog.h"

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The command as a menu names it, without its mnemonic.
QString CommandText(const QAction& action)
{
    QString text = action.text();
    // Removes each lone & that marks a mnemonic, and only the second of a doubled one: "&Laden"
    // becomes "Laden", "A&&B" becomes "A&B", because the first & of the pair is followed by
    // another and does not match.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    return text;
}

} // namespace

void ShowKeys(QWidget& window)
{
    auto* dialog = new QDialog(&window);
    dialog->setObjectName(QStringLiteral("KeysDialog"));
    dialog->setWindowTitle(QStringLiteral("Tastenkürzel"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);

    auto* list = new QTreeWidget(dialog);
    list->setObjectName(QStringLiteral("KeyList"));
    list->setHeaderLabels({QStringLiteral("Taste"), QStringLiteral("Befehl")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    for (const QAction* action : window.actions()) {
        // An action with several shortcuts gets one row for each of them; an action with none gets
        // no row.
        for (const QKeySequence& key : action->shortcuts())
            list->addTopLevelItem(new QTreeWidgetItem({key.toString(QKeySequence::NativeText), CommandText(*action)}));
    }
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // Close has the reject role, so pressing it rejects and closes the dialog, which
    // WA_DeleteOnClose then deletes.
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);

    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    dialog->resize(440, 480);
    dialog->open();
}
