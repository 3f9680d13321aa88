#pragma once

#include "FrameOperations.h"
#include "FrameSequence.h"
#include "LastFiles.h"
#include "MergeId.h"
#include "MouseStroke.h"
#include "PatternFile.h"
#include "Region.h"
#include "WrittenLines.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The patterns being edited, apart from any control that shows them: the
// frames, the lines, the files and the stroke it owns, and the history of
// every change for undo and redo.
//
// The grid, the board picture, the program-lines panel and the sequence
// window are views of it: they follow its signals, and every change comes
// through its operations, each one undo step (none when nothing changes).
// Undoing a change of the LEDs of a frame that is no longer current first
// makes that frame current again. The byte list, the lines and the files are
// never changed by undo or redo.

class PatternDocument : public QObject {
    Q_OBJECT

public:
    using Edit = std::function<LedPattern(const LedPattern&)>;

    using QObject::QObject;

    // The LEDs on screen: those of the current frame.
    const LedPattern& Pattern() const { return sequence_.Pattern(); }
    const Sequence& Frames() const { return sequence_.Frames(); }
    std::size_t Current() const { return sequence_.Current(); }
    // The frames chosen in the strip, the current one among them.
    const FrameChoice& Chosen() const { return sequence_.Chosen(); }
    const QString& SequenceFile() const { return files_.SequenceFile(); }
    const ByteList& List1() const { return lines_.List1(); }
    const QString& File() const { return files_.File(); }
    // Whether the lines last written describe the LEDs on screen.
    bool LinesCurrent() const { return Pattern() == lines_.From(); }
    // What closing would lose, and which file a save before it writes.
    bool Filed() const { return files_.Filed(Frames(), Pattern()); }
    bool SavesAsSequence() const { return files_.SavesAsSequence(Frames()); }

    QUndoStack& Steps() { return steps_; }

    // LED `led` set to `on`, as the keyboard or a screen reader switches it;
    // nothing when it is so already.
    void SetLed(int led, bool on);

    // A stroke of the mouse (MouseStroke). From its first LED on the
    // stroke is one undo step, which grows as it goes; so whatever ends it
    // (its release, another step, an undo, a command) leaves the history
    // whole. ContinueStroke tells whether the stroke still goes on.
    void BeginStroke(int led);
    bool ContinueStroke(int led);
    void EndStroke() { stroke_.End(); }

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
    // The same with the file already read.
    QString LoadRead(const QString& path, ReadOutcome outcome);
    // Writes the LEDs on screen to `path`: the byte list when it still
    // describes them, else the lines are created first. The message of the
    // failure, or empty; a failed save changes nothing.
    QString Save(const QString& path);

    // Program lines (UTF-8) read onto the LEDs as one step; the parser's
    // message when they are refused, or empty. A program of more than one
    // frame (ProgramOrExport.h) gives frames instead, inserted after the
    // current one as InsertFrames does.
    QString Paste(const std::string& lines);

    // Makes frame `index` current, as the sequence window or the player
    // shows it; not an undo step.
    void ShowFrame(std::size_t index);

    // Chooses frames as the strip's clicks and keys do, kept to the rules
    // of Normalized; not an undo step. The current frame is shown.
    void Choose(std::vector<std::size_t> frames, std::size_t current);

    // The edits of the sequence, each one step. Each returns the German
    // reason of a refusal, or empty; a refused edit changes nothing.
    // A new or duplicated frame becomes current. Duplicate, delete, the
    // duration, shifting and moving act on every chosen frame (see
    // FrameOperations.h); the frames they leave chosen are.
    QString NewFrame();
    QString DuplicateFrame();
    QString DeleteFrame();
    // The current frame, chosen alone, moved to `to`, staying current.
    QString MoveFrame(std::size_t to);
    // The chosen frames one place to the left (-1) or right (+1).
    QString ShiftFrames(int step);
    // The chosen frames moved together into gap `gap`: 0 before the first
    // frame, the number of frames after the last.
    QString MoveFramesTo(std::size_t gap);
    QString SetDuration(int durationMs);
    QString ReverseFrames();
    QString PingPongFrames();
    // The chosen frames taken out, as a cut does; the clipboard is the
    // caller's.
    QString CutFrames();
    QString SetAllDurations(int durationMs);
    QString SetExportLine(const std::string& exportLine);
    // The sequence's own export template, or none (its export line says
    // what the export writes); a broken template is refused.
    QString SetExportTemplate(const std::optional<ExportTemplate>& exportTemplate);
    // Frames after the current one, all chosen, the first of them becoming
    // current.
    QString InsertFrames(const QString& name, const std::vector<SequenceFrame>& frames);
    // One frame, all off, and an empty export line; the sequence file is
    // forgotten.
    void NewSequence();
    // Reads or writes a sequence file (.LEDS); the message of the failure, or
    // empty. A load is one step and makes its first frame current.
    QString LoadSequence(const QString& path);
    QString SaveSequence(const QString& path);
    // The frames a program or an export gave in place of the sequence, as a
    // load of a sequence file does; the sequence is then in no file of its
    // own, so a save asks for one. `note`, if any, is noted.
    void LoadFrames(const Sequence& frames, const QString& note);
    // Work brought back after its window ended unsaved: the frames as one
    // step, frame `current` current, and the files it came from, which do
    // not hold it (Filed() is false).
    void Recover(const Sequence& frames, std::size_t current, const QString& file, const QString& sequenceFile);
    // A piece laid at the same place on every chosen frame when more than
    // one is chosen, else on every frame, as one step (WithPieceOnFrames);
    // the reason of a refusal, or empty.
    QString PastePieceOnFrames(const Region& piece, int left, int top);
    // The frames of a sequence file inserted after the current one, as
    // InsertFrames does; the message of the failure, or empty.
    QString InsertSequenceFile(const QString& path);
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
    // The sequence was saved to a sequence file.
    void SequenceSaved(const QString& path);
    // A file was loaded that is plainly no pattern file: its note, for a
    // person, which keeps nobody from going on.
    void Noted(const QString& note);
    // Rows of the frames as a change leaves them, from 0: `count` frames
    // put in at row `first`, or taken out from there; frame `from` moved to
    // row `to`; the LEDs or durations of rows `first` to `last` changed.
    void FramesInserted(std::size_t first, std::size_t count);
    void FramesRemoved(std::size_t first, std::size_t count);
    void FramesMoved(std::size_t from, std::size_t to);
    void FramesChanged(std::size_t first, std::size_t last);
    // Other frames were chosen; also after every change of the sequence.
    void ChosenChanged(const FrameChoice& chosen);
    // A frame was made current; also after every change of the sequence,
    // its export line too, which may leave another frame in the same row.
    void CurrentChanged(std::size_t index);
    // Before any change of the LEDs or the sequence, and before an undo or
    // redo: what plays the sequence stops here.
    void Editing();

private:
    void Show(std::size_t frame, const LedPattern& pattern);
    void ShowSequence(const SequenceChange& change, bool redo, std::size_t current);
    // The rows of frames `out` at `at` replaced by frames `in`.
    void ShowRows(std::size_t at, const std::vector<SequenceFrame>& out, const std::vector<SequenceFrame>& in);
    void MakeCurrent(std::size_t index);
    // Does `change`, then tells whether it changed the LEDs on screen or
    // whether the lines describe them.
    void Follow(const std::function<void()>& change);
    // `stroke`: the number of the stroke the step belongs to, 0 for none.
    void PushPatternStep(const LedPattern& after, const QString& name, int stroke);
    void ShowFrames(const FramesChange& change, bool redo, const FrameChoice& chosen);
    // The rows of `change` as done, or as taken back when not `redo`.
    void ShowFramesRows(const FramesChange& change, bool redo);
    QString ApplyToFrames(const QString& name, FramesEdit edit);
    // Whether more than one frame is chosen: the commands on frames then
    // act on them all.
    bool ManyChosen() const { return Chosen().frames.size() > 1; }
    // "Bild verschieben", or "Bilder verschieben" when more than one is chosen.
    QString MovingName() const;
    // `mergeId`: the run of steps this one joins, if any.
    QString ApplyToSequence(const QString& name, const SequenceEdit& edit, std::size_t current,
                            MergeId mergeId = MergeId::None);

    FrameSequence sequence_;
    WrittenLines lines_;
    LastFiles files_;
    MouseStroke stroke_;
    QUndoStack steps_;
    // While the views follow a step's rows, a frame they choose on the way
    // is not made current: the step's own current frame is.
    bool followingRows_ = false;
};
