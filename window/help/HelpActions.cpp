/*
 * Builds the window's two help actions and the About box that one of them opens. Each action is
 * parented to the window and also added to it, so its key works within the window and ShowKeys
 * lists it with the others.
 */
#include "help/HelpActions.h"

#include "actions/ActionKeys.h"
#include "help/KeysDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QMessageBox>
#include <QWidget>

namespace {

void ShowAbout(QWidget& window)
{
    // The version is filled in at %1 from the application's version.
    const QString text = QStringLiteral(
                             "Zelvan %1\n\n"
                             "Leuchtmuster für die 120 LEDs der Dravik-Platine (12 Spalten zu 10 LEDs) entwerfen, "
                             "als Programmzeilen für das Programm der Platine kopieren und als Muster oder "
                             "Bildfolge speichern.\n\n"
                             "© 2026 die Zelvan-Entwickler. Alle Rechte vorbehalten.")
                             .arg(QCoreApplication::applicationVersion());
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Über Zelvan"), text, QMessageBox::Ok, &window);
    box->setObjectName(QStringLiteral("AboutBox"));
    // Plain text, so the box shows the text exactly as written and never reads it as rich text.
    box->setTextFormat(Qt::PlainText);
    // Deleted once closed, and open() shows it without blocking the caller, so every request makes
    // a new box.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

} // namespace

HelpActions AddHelpActions(QWidget& window)
{
    HelpActions actions;
    actions.keys = new QAction(QStringLiteral("Tastenkürzel"), &window);
    actions.keys->setObjectName(QStringLiteral("ShowKeys"));
    SetActionKeys(*actions.keys, Keys({Qt::Key_F1}));
    // The lambda captures the window by reference; giving the window as the context drops the
    // connection when the window is destroyed.
    QObject::connect(actions.keys, &QAction::triggered, &window, [&window] { ShowKeys(window); });
    actions.about = new QAction(QStringLiteral("Über Zelvan"), &window);
    actions.about->setObjectName(QStringLiteral("About"));
    QObject::connect(actions.about, &QAction::triggered, &window, [&window] { ShowAbout(window); });
    window.addActions({actions.keys, actions.about});
    return actions;
}
