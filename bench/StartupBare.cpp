// The floor that every Qt Widgets program pays: a bare widget of the main
// window's size, shown and painted once (QuitAtFirstPaint.cpp ends it).
#include "look/Layout.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(ClientAreaTwips.width / TwipsPerPixel, ClientAreaTwips.height / TwipsPerPixel);
    window.show();
    return application.exec();
}
