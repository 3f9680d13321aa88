#pragma once

#include "ByteList.h"
#include "LedPattern.h"
#include "Sequence.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The patterns being edited, apart from any control that shows them: the
// sequence of frames and which of them is current, whose LEDs are the ones on
// screen; the byte list (List1), the pattern the program lines were last
// written from, the pattern file and the sequence file last saved or loaded
// and what they hold; and the history of every change for undo and redo.
//
// The grid, the board picture, the program-lines panel and the sequence
// window are views of it: they follow its signals, and every change comes
// through its operations, each one undo step (none when nothing changes).
// Undoing a change of the LEDs of a frame that is no longer current first
// makes that frame current again. The byte list, the lines and the files are
// never changed by undo or redo.
struct SequenceChange;

class PatternDocument : public QObject {
    Q_OBJECT

public:
    using Edit = std::function<LedPattern(const LedPattern&)>;

    explicit PatternDocument(QObject* parent = nullptr);

    // The LEDs on screen: those of the current frame.
    const LedPattern& Pattern() const { return frames_.frames[current_].pattern; }
    const Sequence& Frames() const { return frames_; }
    std::size_t Current() const { return current_; }
    // The sequence file last saved or loaded; empty before any.
    const QString& SequenceFile() const { return sequenceFile_; }
    const ByteList& List1() const { return list1_; }
    // The file last saved or loaded; empty before any.
    const QString& File() const { return file_; }
    // Whether the lines last written describe the LEDs on screen.
    bool LinesCurrent() const { return Pattern() == linesFrom_; }
    // Whether closing loses nothing: the sequence file holds the sequence
    // when it is saved as one, else a pattern file holds the LEDs on screen
    // (all off before any file).
    bool Filed() const;
    // Whether a save before closing writes a sequence file rather than a
    // pattern file: when there is more to keep than one frame's LEDs, or the
    // sequence came from a sequence file.
    bool SavesAsSequence() const;

    QUndoStack& Steps() { return steps_; }

    // LED `led` set to `on`, as the keyboard or a screen reader switches it;
    // nothing when it is so already.
    void SetLed(int led, bool on);

    // A stroke of the mouse: the first LED takes the opposite of its state,
    // every LED passed afterwards the same state. From its first LED on the
    // stroke is one undo step, which grows as it goes; so whatever ends it
    // (its release, another step, an undo, a command) leaves the history
    // whole. ContinueStroke tells whether the stroke still goes on.
    void BeginStroke(int led);
    bool ContinueStroke(int led);
    void EndStroke();

    // The pattern on screen replaced by `edit` of it, as a step named `name`.
    void Apply(const QString& name, const Edit& edit);

    // The commands of the window's buttons.
    void CreateLines();
    void Clear();
    // Empties the byte list, as a load does before its dialog opens.
    void ForgetByteList();
    // Reads a pattern file; the message of the failure, or empty. A failed
    // load leaves everything but the emptied byte list as it was.
    QString Load(const QString& path);
    // Writes the LEDs on screen to `path`: the byte list when it still
    // describes them, else the lines are created first. The message of the
    // failure, or empty; a failed save changes nothing.
    QString Save(const QString& path);

    // Program lines (UTF-8) read onto the LEDs as one step; the parser's
    // message when they are refused, or empty.
    QString Paste(const std::string& lines);

    // Makes frame `index` current, as the sequence window or the player
    // shows it; not an undo step.
    void ShowFrame(std::size_t index);

    // The edits of the sequence, each one step. Each returns the German
    // reason of a refusal, or empty; a refused edit changes nothing.
    // A new or duplicated frame becomes current.
    QString NewFrame();
    QString DuplicateFrame();
    QString DeleteFrame();
    // The current frame moved to `to`, staying current.
    QString MoveFrame(std::size_t to);
    QString SetDuration(int durationMs);
    QString SetAllDurations(int durationMs);
    QString SetExportLine(const std::string& exportLine);
    // Frames after the current one, the first of them becoming current.
    QString InsertFrames(const QString& name, const std::vector<SequenceFrame>& frames);
    // One frame, all off, and an empty export line; the sequence file is
    // forgotten.
    void NewSequence();
    // Reads or writes a sequence file (.LEDS); the message of the failure, or
    // empty. A load is one step and makes its first frame current.
    QString LoadSequence(const QString& path);
    QString SaveSequence(const QString& path);
    // Pattern files read as frames after the current one, in the order
    // given, each of the default duration; all or none.
    QString InsertPatternFiles(const QStringList& paths);

signals:
    void PatternChanged(const LedPattern& pattern);
    // The program lines written by a create, load, clear or a save that
    // created them; the panel shows them until the next.
    void LinesWritten(const QString& lines);
    void LinesCurrentChanged(bool current);
    // A file was saved or loaded.
    void FileChanged(const QString& path);
    // Frames were added, removed, moved or given other durations, or the
    // export line changed; also after a new or loaded sequence.
    void SequenceChanged();
    void CurrentChanged(std::size_t index);
    // The LEDs of frame `index` changed.
    void FrameChanged(std::size_t index);
    // A sequence file was saved or loaded, or forgotten by a new sequence.
    void SequenceFileChanged(const QString& path);
    // Before any change of the LEDs or the sequence, and before an undo or
    // redo: what plays the sequence stops here.
    void Editing();

private:
    void Show(std::size_t frame, const LedPattern& pattern);
    void ShowSequence(const SequenceChange& change, bool redo, std::size_t current);
    void MakeCurrent(std::size_t index);
    void WriteLines(const LedPattern& pattern, const QString& lines);
    bool StrokeGoesOn() const;
    QString ApplyToSequence(const QString& name, const SequenceEdit& edit, std::size_t current);

    Sequence frames_;
    std::size_t current_ = 0;
    QString sequenceFile_;
    Sequence sequenceFiled_;
    ByteList list1_;
    LedPattern linesFrom_{};
    QString file_;
    LedPattern filed_{};
    QUndoStack steps_;

    // The stroke going on, 0 for none; each stroke has a number of its own.
    int stroke_ = 0;
    int lastStroke_ = 0;
    bool strokeOn_ = false;
};

// The name of a step that switches LED `led`, or several LEDs when `led`
// is 0, on or off: "LED 15 einschalten", "LEDs ausschalten".
QString SwitchStepName(int led, bool on);
