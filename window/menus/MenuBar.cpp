#include "menus/MenuBar.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

void AddMenu(QMenuBar& bar, const char* name, const QString& title, const QList<QAction*>& entries)
{
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(QString::fromLatin1(name));
    for (QAction* entry : entries) {
        if (entry == nullptr)
            menu->addSeparator();
        else
            menu->addAction(entry);
    }
    menu->menuAction()->setVisible(!entries.isEmpty());
}

} // namespace

void FillMenuBar(QMenuBar& bar, const MenuEntries& entries)
{
    AddMenu(bar, "FileMenu", QStringLiteral("&Datei"), entries.file);
    AddMenu(bar, "EditMenu", QStringLiteral("&Bearbeiten"), entries.edit);
    AddMenu(bar, "DrawMenu", QStringLiteral("&Zeichnen"), entries.draw);
    AddMenu(bar, "SequenceMenu", QStringLiteral("Bild&folge"), entries.sequence);
    AddMenu(bar, "InsertMenu", QStringLiteral("&Einfügen"), entries.insert);
    AddMenu(bar, "ViewMenu", QStringLiteral("&Ansicht"), entries.view);
    AddMenu(bar, "HelpMenu", QStringLiteral("&Hilfe"), entries.help);
}
