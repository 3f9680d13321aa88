#pragma once

class QAction;
class QWidget;

// The window's help: "Tastenkürzel" (F1), every key of the window's commands
// beside the command's text, as the manual page lists them, and "Über
// Zelvan", the version, the licence and the board. One QAction each
// (objectNames ShowKeys, About), owned by and added to the window; their
// dialogs open without blocking, are made when asked for and deleted when
// they close.
struct HelpActions {
    QAction* keys = nullptr;
    QAction* about = nullptr;
};

HelpActions AddHelpActions(QWidget& window);
