#pragma once

#include <QList>
#include <QObject>

#include <functional>

class FailureReport;
class PatternDocument;
class QAction;
class QWidget;

// The commands on the sequence's frames, actions of the main window, so
// that the "Bildfolge" menu, the buttons of the sequence's controls and the
// keys run the same: "Neues Bild" (Ctrl+N), "Bild duplizieren" (Ctrl+D),
// "Bild löschen" (Delete), "Bild nach links verschieben" and "… nach rechts
// …" (Ctrl+Shift+Left and Right), each on every chosen frame where more are
// chosen, and the checkable "Endlos" and "Vorheriges Bild zeigen". Delete
// works while the keyboard is in the sequence's controls only, so that it
// never takes a frame away from the grid; the other keys work in the whole
// window. A command that cannot apply to the
// chosen frames is off. Each command first asks for the frames to be shown
// (`show`), so that its effect can be seen.
class FrameActions : public QObject {
    Q_OBJECT

public:
    // Everything given must outlive the actions, which are children of
    // `window` and, all but Delete, added to it.
    FrameActions(QWidget& window, PatternDocument& document, FailureReport& report, std::function<void()> show);

    QAction* newFrame = nullptr;
    QAction* duplicate = nullptr;
    QAction* deleteFrame = nullptr;
    QAction* moveLeft = nullptr;
    QAction* moveRight = nullptr;
    QAction* loop = nullptr;
    QAction* onionSkin = nullptr;

    // The commands on frames, in the menu's order (not the toggles).
    QList<QAction*> Commands() const { return {newFrame, duplicate, deleteFrame, moveLeft, moveRight}; }

private:
    QAction* Add(const char* name, const QString& text, QKeyCombination key, std::function<QString()> edit);
    void FollowDocument();

    QWidget& window_;
    PatternDocument& document_;
    FailureReport& report_;
    std::function<void()> show_;
};
