/*
 * A label over its window's top edge that shows plain text in a box and hides itself. The
 * constructor sets its look once; each Show call sizes and places it and restarts the single-shot
 * timer, so a new note also resets the time.
 */
#include "notes/PassingNote.h"

#include "look/Colours.h"

#include <QPalette>

#include <algorithm>

PassingNote::PassingNote(QWidget& window) : QLabel(&window)
{
    setObjectName(QStringLiteral("PassingNote"));
    setFocusPolicy(Qt::NoFocus);
    // Clicks pass through to the widgets beneath the note.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
    setMargin(4);
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Colours::NoteBackground);
    colours.setColor(QPalette::WindowText, Colours::Text);
    setPalette(colours);
    hide();
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void PassingNote::Show(const QString& text, std::chrono::milliseconds shownFor)
{
    setText(text);
    setAccessibleName(text);
    const QWidget* window = parentWidget();
    // Never wider than the window: a long note wraps instead.
    setWordWrap(false);
    const int widest = window->width() - 8;
    if (sizeHint().width() > widest)
        setWordWrap(true);
    const QSize size(std::min(sizeHint().width(), widest), heightForWidth(std::min(sizeHint().width(), widest)));
    const QSize shown = wordWrap() ? size : sizeHint();
    // The note is centred horizontally, 2 pixels below the window's top.
    setGeometry((window->width() - shown.width()) / 2, 2, shown.width(), shown.height());
    raise();
    show();
    timer_.start(shownFor);
}
