#pragma once

#include <QObject>

class Form1;

// A .LED file opened from the Finder (or dropped on the program's icon) comes
// to the running program as a QFileOpenEvent on the application object: the
// window loads it as "Muster laden" does. Installed on the application.
class FileOpenFilter : public QObject {
public:
    explicit FileOpenFilter(Form1& window);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form1& window_;
};
