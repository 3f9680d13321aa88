#pragma once

#include <QObject>

class BoardPicture;
class PatternDocument;

// "Vorheriges Bild zeigen": while on, the board picture shows the LEDs that
// were lit in the frame before the current one and are off in it
// (BoardPicture::SetGhosts), following every change of the frames and of
// which is current. Frame 1 has no frame before it. The toggles are not
// touched.
class OnionSkin : public QObject {
    Q_OBJECT

public:
    OnionSkin(PatternDocument& document, BoardPicture& picture, QObject* parent);

    void SetShown(bool shown);

private:
    void Update();

    PatternDocument& document_;
    BoardPicture& picture_;
    bool shown_ = false;
};
