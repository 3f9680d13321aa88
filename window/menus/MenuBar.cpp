/*
 * Builds the window's seven menus in a fixed order from the given action lists. Each menu gets an
 * objectName for lookup, and null entries become separators.
 */
#include "menus/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// `name` becomes the objectName; in `title`, the & marks the Alt key letter.
QMenu* AddMenu(QMenuBar& bar, const char* name, const QString& title, const QList<QAction*>& entries)
{
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    for (QAction* entry : entries) {
        if (entry == nullptr)
            menu->addSeparator();
        else
            menu->addAction(entry);
    }
    // An empty menu is still created and returned; only its entry on the bar is hidden.
    menu->menuAction()->setVisible(!entries.isEmpty());
    return menu;
}

} // namespace

void FillMenuBar(QMenuBar& bar, const MenuEntries& entries)
{
    AddMenu(bar, "FileMenu", QStringLiteral("&Datei"), entries.file);
    AddMenu(bar, "EditMenu", QStringLiteral("&Bearbeiten"), entries.edit);
    AddMenu(bar, "DrawMenu", QStringLiteral("&Zeichnen"), entries.draw);
    AddMenu(bar, "SequenceMenu", QStringLiteral("Bild&folge"), entries.sequence);
    AddMenu(bar, "InsertMenu", QStringLiteral("&Einfügen"), entries.insert);
    // A step of the zoom that does not fit the screen says why.
    AddMenu(bar, "ViewMenu", QStringLiteral("&Ansicht"), entries.view)->setToolTipsVisible(true);
    AddMenu(bar, "HelpMenu", QStringLiteral("&Hilfe"), entries.help);
}
