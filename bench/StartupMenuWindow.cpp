// The floor of a main window such as Zelvan's: the window with text only
// (StartupText.cpp's three texts, the same size) as the central widget of a
// QMainWindow, with a menu bar of seven menus of twelve actions each, every
// action with its key, and a hidden dock beside it. Shown and painted once
// (QuitAtFirstPaint.cpp ends it). What Zelvan pays beyond it is its own.
#include "look/Layout.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <array>

namespace {

constexpr int Menus = 7;
constexpr int ActionsPerMenu = 12;

// Seven menus of twelve actions, each with a key of its own: Ctrl, Ctrl+Shift,
// Alt and Ctrl+Alt with a letter, and F1 to F12 for the last menu.
void FillMenuBar(QMainWindow& window)
{
    const std::array<const char*, Menus> titles{"&Datei", "&Bearbeiten", "Bild&folge", "&Einfügen",
                                                "&Ansicht", "&Werkzeuge", "&Hilfe"};
    const std::array<QKeyCombination, 4> modifiers{Qt::CTRL | Qt::Key_A, (Qt::CTRL | Qt::SHIFT) | Qt::Key_A,
                                                   Qt::ALT | Qt::Key_A, (Qt::CTRL | Qt::ALT) | Qt::Key_A};
    for (int menu = 0; menu < Menus; ++menu) {
        QMenu* entries = window.menuBar()->addMenu(QString::fromUtf8(titles[menu]));
        for (int entry = 0; entry < ActionsPerMenu; ++entry) {
            const int number = menu * ActionsPerMenu + entry;
            QAction* action = entries->addAction(QStringLiteral("Eintrag %1…").arg(number + 1));
            if (menu == Menus - 1) {
                action->setShortcut(QKeySequence(Qt::Key(Qt::Key_F1 + entry)));
            } else {
                const QKeyCombination base = modifiers[number / 26];
                action->setShortcut(QKeySequence(
                    QKeyCombination(base.keyboardModifiers(), Qt::Key(Qt::Key_A + number % 26))));
            }
        }
    }
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QFont standard(QStringLiteral("Liberation Sans"));
    standard.setPixelSize(11);
    QFont bold = standard;
    bold.setBold(true);
    QApplication::setFont(standard);

    QMainWindow window;
    auto* content = new QWidget(&window);
    content->setFixedSize(ClientAreaTwips.width / TwipsPerPixel, ClientAreaTwips.height / TwipsPerPixel);
    auto* label = new QLabel(QStringLiteral("LED-Anzeige auf der Platine"), content);
    label->setGeometry(24, 40, 177, 17);
    auto* boldLabel = new QLabel(QStringLiteral("C:\\LEDs\\"), content);
    boldLabel->setFont(bold);
    boldLabel->setGeometry(352, 304, 153, 17);
    auto* field = new QLineEdit(QStringLiteral("C:\\LEDs\\"), content);
    field->setFont(bold);
    field->setGeometry(352, 280, 153, 19);
    window.setCentralWidget(content);
    FillMenuBar(window);

    auto* dock = new QDockWidget(QStringLiteral("Bildfolge"), &window);
    dock->setWidget(new QWidget(dock));
    window.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();

    window.show();
    return application.exec();
}
