#pragma once

#include <QPlainTextEdit>

// The program-lines panel (Text3): a multi-line field without scroll bars,
// framed by a plain one-pixel line, that lies over the board picture when
// shown. Tab leaves it rather than typing a tab. Its frame and text area
// cover every pixel, so showing it repaints nothing behind it.
class ProgramLinesPanel : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProgramLinesPanel(QWidget* parent);

protected:
    bool event(QEvent* event) override;
};
