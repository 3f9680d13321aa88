// The floor of any window that shows text as Zelvan's does: the bare widget
// of the main window's size with a label in the window's font, a label in
// its bold font and a one-line text field, shown and painted once
// (QuitAtFirstPaint.cpp ends it). The first text makes Qt read the system's
// font configuration and open a font, which a bare window never does.
#include "look/Layout.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QFont standard(QStringLiteral("Liberation Sans"));
    standard.setPixelSize(11);
    QFont bold = standard;
    bold.setBold(true);
    QApplication::setFont(standard);

    QWidget window;
    window.resize(ClientAreaTwips.width / TwipsPerPixel, ClientAreaTwips.height / TwipsPerPixel);
    QLabel label(QStringLiteral("LED-Anzeige auf der Platine"), &window);
    label.setGeometry(24, 40, 177, 17);
    QLabel boldLabel(QStringLiteral("C:\\LEDs\\"), &window);
    boldLabel.setFont(bold);
    boldLabel.setGeometry(352, 304, 153, 17);
    QLineEdit field(QStringLiteral("C:\\LEDs\\"), &window);
    field.setFont(bold);
    field.setGeometry(352, 280, 153, 19);
    window.show();
    return application.exec();
}
