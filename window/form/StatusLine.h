#pragma once

#include <QStatusBar>

#include <chrono>

class FileCommands;
class PatternDocument;
class QLabel;

// The line under the window (StatusLine), outside Form1's client area as
// the menu bar is: the frame on screen, the count and the whole sequence's
// time ("Bild 7 von 43 · 5,05 s"), the name of the file a save would write
// with a " *" while closing would lose work, and the notes that go by
// themselves ("Programmzeilen kopiert"), which hide neither of the two.
class StatusLine : public QStatusBar {
    Q_OBJECT

public:
    // The time a note of a few words stays.
    static constexpr std::chrono::milliseconds ShortTime{2500};
    // The time a note that names a file and its fault stays, to be read.
    static constexpr std::chrono::milliseconds ReadingTime{8000};

    // The document and the commands must outlive the line.
    StatusLine(PatternDocument& document, FileCommands& files);

    // A new note replaces the one shown.
    void Note(const QString& text, std::chrono::milliseconds shownFor = ShortTime);

private:
    void Follow();

    PatternDocument& document_;
    QLabel* frames_ = nullptr;
    QLabel* file_ = nullptr;
};
