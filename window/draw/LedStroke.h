#pragma once

#include <QObject>
#include <QPoint>

#include <functional>
#include <list>

class PatternDocument;
class QMouseEvent;
class QWidget;

// The mouse over the LED grid and the board picture: a press on an LED
// switches it, and while the left button is held every LED the pointer
// passes over takes the same state (PatternDocument's stroke). A double
// click is two clicks: X sends its second press as the double click alone.
// A move is followed along its path in small steps, so a fast sweep skips
// no LED it crossed.
//
// A stroke ends at the release, at a mouse event without the left button
// (a popup or a dialog took the release), at any other button's press, and
// when the document ends it (any command, undo or edit).
//
// Installed as the event filter of the areas. A press on an LED also takes
// the focus out of a text field, so that the keys act on the pattern after
// it.
class LedStroke : public QObject {
    Q_OBJECT

public:
    LedStroke(PatternDocument& document, QObject* parent);

    // The mouse over `area`: `ledAt` gives the LED at a point of the area,
    // 0 for none, and `takeFocus` gives the area the keyboard on that LED.
    using LedAt = std::function<int(QPoint inArea)>;
    using TakeFocus = std::function<void(int led)>;
    void Watch(QWidget& area, LedAt ledAt, TakeFocus takeFocus);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Area {
        QWidget* widget;
        LedAt ledAt;
        TakeFocus takeFocus;
    };

    bool Press(const Area& area, QPoint inArea);
    void SweepTo(QPoint inArea);
    void End();

    PatternDocument& document_;
    // A list, whose elements stay where they are while a stroke points at one.
    std::list<Area> areas_;

    // The area of the stroke going on, or none.
    const Area* stroking_ = nullptr;
    QPoint last_;
};
