#pragma once

#include <QList>

class QAction;
class QMenuBar;

// The entries of the window's menus, each one of the window's own actions,
// so that a menu entry, the context menu's entry and the key all run the
// same action. A null entry is a line between two groups.
struct MenuEntries {
    QList<QAction*> file;      // "Datei"
    QList<QAction*> edit;      // "Bearbeiten"
    QList<QAction*> draw;      // "Zeichnen"
    QList<QAction*> sequence;  // "Bildfolge"
    QList<QAction*> insert;    // "Einfügen"
    QList<QAction*> view;      // "Ansicht"
    QList<QAction*> help;      // "Hilfe"
};

// One menu for each list in `bar`, each with its Alt mnemonic and an
// objectName (FileMenu, EditMenu, DrawMenu, SequenceMenu, InsertMenu, ViewMenu,
// HelpMenu); a menu without entries is not shown.
void FillMenuBar(QMenuBar& bar, const MenuEntries& entries);
