#pragma once

#include "BitmapFont.h"
#include "LedPattern.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Text schreiben": a line of text in one of the bitmap fonts, placed on
// the board from column 1 with its top on a chosen row. Every change is
// shown through Previewed. "Als Muster" (Return) and "Als Laufschrift"
// (Alt+L) only ask, through their signals: whoever put the text onto the
// board closes the dialog with accept(), or leaves it open after a refusal
// so the text can be shortened. "Abbrechen" (Escape) rejects.
//
// Its controls, by objectName: TextField, FontChoice, TopRow (1 to 10, as
// the user counts rows), ScrollDuration (ms), MissingCharacters, AsPattern,
// AsScrollingText, Cancel.
class TextDialog : public QDialog {
    Q_OBJECT

public:
    // `fonts` must not be empty.
    TextDialog(std::vector<BitmapFont> fonts, QWidget* parent);

    // The text drawn in the chosen font; not ok when the font file cannot be
    // read any more.
    const RenderedText& Rendered() const { return rendered_; }
    // The board row (from 0) the text's top stands on.
    int TopRow() const;
    int DurationMs() const;
    // The text placed on the board as the preview shows it.
    LedPattern Placed() const;

signals:
    void Previewed(const LedPattern& pattern);
    void PatternAsked();
    void ScrollingTextAsked();

private:
    void FontChosen();
    void Render();
    void ShowChange();

    std::vector<BitmapFont> fonts_;
    RenderedText rendered_;
    // Until the user sets the row, it follows the font: the text centred.
    bool rowSetByUser_ = false;

    QLineEdit* text_ = nullptr;
    QComboBox* font_ = nullptr;
    QSpinBox* topRow_ = nullptr;
    QSpinBox* duration_ = nullptr;
    QLabel* missing_ = nullptr;
    QPushButton* asPattern_ = nullptr;
    QPushButton* asScrollingText_ = nullptr;
};
