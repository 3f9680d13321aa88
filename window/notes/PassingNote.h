#pragma once

#include <QLabel>
#include <QTimer>

#include <chrono>

// A short note in a window that goes by itself ("Programmzeilen kopiert"):
// it lies over the window's top edge, centred, takes neither the keyboard
// nor the mouse, and hides again after its time. A new note replaces the
// one shown. Screen readers find it by its text.
class PassingNote : public QLabel {
    Q_OBJECT

public:
    // The time a note of a few words stays.
    static constexpr std::chrono::milliseconds ShortTime{2500};
    // The time a note that names a file and its fault stays, to be read.
    static constexpr std::chrono::milliseconds ReadingTime{8000};

    explicit PassingNote(QWidget& window);

    void Show(const QString& text, std::chrono::milliseconds shownFor = ShortTime);

private:
    QTimer timer_;
};
