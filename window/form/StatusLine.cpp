#include "form/StatusLine.h"

#include "FileName.h"
#include "files/FileCommands.h"
#include "PatternDocument.h"

#include <QLabel>
#include <QLocale>
#include <QUndoStack>

#include <numeric>

namespace {

QLabel* Part(QStatusBar& line, const char* name, const QString& accessibleName)
{
    auto* part = new QLabel(&line);
    part->setObjectName(QString::fromLatin1(name));
    part->setTextFormat(Qt::PlainText);
    part->setAccessibleDescription(accessibleName);
    // A little air between the parts and off the window's edge.
    part->setContentsMargins(6, 0, 6, 0);
    line.addPermanentWidget(part);
    return part;
}

} // namespace

StatusLine::StatusLine(PatternDocument& document, FileCommands& files)
    : document_(document)
{
    setObjectName(QStringLiteral("StatusLine"));
    setAccessibleName(QStringLiteral("Statuszeile"));
    // The window keeps its size; nothing to grip.
    setSizeGripEnabled(false);
    file_ = Part(*this, "StatusFile", QStringLiteral("Datei"));
    frames_ = Part(*this, "StatusFrames", QStringLiteral("Bild und Dauer der Folge"));
    // As high at every zoom of Form1 above it: the window's own font.
    setFixedHeight(sizeHint().height());

    // Every change of the frames, their durations or the files passes one
    // of these.
    connect(&document_.Steps(), &QUndoStack::indexChanged, this, &StatusLine::Follow);
    connect(&document_, &PatternDocument::CurrentChanged, this, &StatusLine::Follow);
    connect(&document_, &PatternDocument::PatternChanged, this, &StatusLine::Follow);
    connect(&document_, &PatternDocument::FileChanged, this, &StatusLine::Follow);
    connect(&document_, &PatternDocument::SequenceSaved, this, &StatusLine::Follow);
    connect(&files, &FileCommands::FileUsed, this, &StatusLine::Follow);
    connect(&files, &FileCommands::WorkReplaced, this, &StatusLine::Follow);
    // A screen reader hears the note as the line's description.
    connect(this, &QStatusBar::messageChanged, this, &QWidget::setAccessibleDescription);
    Follow();
}

void StatusLine::Note(const QString& text, std::chrono::milliseconds shownFor)
{
    showMessage(text, static_cast<int>(shownFor.count()));
}

void StatusLine::Follow()
{
    const Sequence& sequence = document_.Frames();
    const qint64 totalMs = std::accumulate(sequence.frames.begin(), sequence.frames.end(), qint64{0},
                                           [](qint64 sum, const SequenceFrame& frame) { return sum + frame.durationMs; });
    const QLocale german(QLocale::German, QLocale::Germany);
    frames_->setText(QStringLiteral("Bild %1 von %2 · %3 s")
                         .arg(german.toString(document_.Current() + 1))
                         .arg(german.toString(static_cast<qulonglong>(sequence.frames.size())))
                         .arg(german.toString(totalMs / 1000.0, 'f', 2)));
    const QString path = document_.SavesAsSequence() ? document_.SequenceFile() : document_.File();
    const QString name = path.isEmpty() ? QStringLiteral("Unbenannt") : VisibleFileName(path);
    file_->setText(document_.Filed() ? name : name + QStringLiteral(" *"));
}
