#pragma once

#include <QString>
#include <QWidget>

class QPlainTextEdit;

// The program-lines panel (Text3): a multi-line field without scroll bars,
// framed by a plain one-pixel line, that lies over the board picture when
// shown. Tab leaves it rather than typing a tab.
//
// While the LEDs differ from the pattern the lines were written from, the
// lines are shown as out of date: greyed, with a tooltip that says how to
// bring them up to date. The user may still edit and copy them.
//
// The panel is hidden at start, and a text field is one of the costliest
// controls there are: the field is built the first time the panel is shown,
// and until then the panel keeps the lines itself. Filling the field is
// costly too, and every load writes the lines: while the panel is hidden it
// keeps them itself again, and the field takes them when it is shown.
class ProgramLinesPanel : public QWidget {
    Q_OBJECT

public:
    explicit ProgramLinesPanel(QWidget* parent);

    // The lines as shown, with a line feed between them.
    QString Text() const;
    void SetText(const QString& text);
    void SetCurrent(bool current);
    bool IsCurrent() const { return current_; }

    // The field that shows the lines; null until the panel is first shown.
    QPlainTextEdit* Field() const { return field_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildField();
    void ShowCurrent();

    void TakeKeptText();

    // The lines the field has not taken yet: all of them until the field
    // is built, and those written while the panel was hidden.
    QString keptText_;
    bool textKept_ = true;
    QPlainTextEdit* field_ = nullptr;
    bool current_ = true;
};
