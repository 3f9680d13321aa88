/*
 * Implements the document's operations, each funnelled into one of three kinds of undo step: LED
 * edits through Apply and PushPatternStep, whole-sequence edits through ApplyToSequence, and frame
 * edits through ApplyToFrames. QUndoStack::push runs a step's redo at once. The steps get
 * callbacks into Show, ShowSequence or ShowFrames, which update sequence_ and turn the change into
 * row signals for the views. Follow wraps every change of sequence_ or lines_ so that
 * PatternChanged and LinesCurrentChanged fire only on a real difference. Most operations call
 * EndStroke first, so a later step never joins a mouse stroke.
 */
#include "PatternDocument.h"

#include "Encoding.h"
#include "ParseProgramLines.h"
#include "PatternFile.h"
#include "FramesStep.h"
#include "PieceOnFrames.h"
#include "ProgramOrExport.h"
#include "SequenceFile.h"

#include <algorithm>
#include <utility>

namespace {

// Takes the pattern by value and returns the changed copy, so the caller's pattern stays as it
// was. LEDs count from 1: led 1 sets index 0.
LedPattern With(LedPattern pattern, int led, bool on)
{
    pattern[led - 1] = on;
    return pattern;
}

} // namespace

void PatternDocument::SetLed(int led, bool on)
{
    // The grid reports every toggle it sets, the document's own too.
    if (Pattern()[led - 1] == on)
        return;
    // The early return above also keeps a running stroke alive, since Apply ends the stroke before
    // it compares.
    Apply(SwitchStepName(led, on), [led, on](const LedPattern& pattern) { return With(pattern, led, on); });
}

// The stroke's state is the opposite of its first LED, so pressing on an off LED starts a stroke
// that switches LEDs on. Its first step carries the stroke number, which later steps of the same
// stroke match.
void PatternDocument::BeginStroke(int led)
{
    stroke_.Begin(!Pattern()[led - 1]);
    PushPatternStep(With(Pattern(), led, stroke_.On()), QString(), stroke_.Number());
}

// GoesOn fails once any other step was pushed or this one undone; the stroke then ends and the
// caller is told. An LED already in the stroke's state pushes nothing but still counts as going
// on.
bool PatternDocument::ContinueStroke(int led)
{
    if (!stroke_.GoesOn(steps_)) {
        stroke_.End();
        return false;
    }
    if (Pattern()[led - 1] != stroke_.On())
        PushPatternStep(With(Pattern(), led, stroke_.On()), QString(), stroke_.Number());
    return true;
}

// The stroke ends first so that this named step stands alone. An edit that leaves the LEDs as they
// are pushes no step at all.
void PatternDocument::Apply(const QString& name, const Edit& edit)
{
    EndStroke();
    const LedPattern after = edit(Pattern());
    if (after != Pattern())
        PushPatternStep(after, name, 0);
}

// Pushing does the step: the pattern is `after` once it returns.
void PatternDocument::PushPatternStep(const LedPattern& after, const QString& name, int stroke)
{
    // The step records the current frame, so that undoing it later can bring that frame back
    // before restoring its LEDs.
    steps_.push(new PatternStep(Current(), Pattern(), after, name,
                                [this](std::size_t frame, const LedPattern& pattern) { Show(frame, pattern); }, stroke));
}

void PatternDocument::CreateLines()
{
    EndStroke();
    // Run inside Follow, so the panel is told when the newly written lines start or stop
    // describing the LEDs.
    Follow([this] { emit LinesWritten(lines_.Create(Pattern())); });
}

void PatternDocument::Clear()
{
    // Only the LEDs go through the undo history. Undoing a clear brings them back but not the
    // lines, and LinesCurrent then turns false.
    Apply(QStringLiteral("Programmzeilen und Muster löschen"), [](const LedPattern&) { return LedPattern{}; });
    Follow([this] { emit LinesWritten(lines_.Clear()); });
}

void PatternDocument::ForgetByteList()
{
    EndStroke();
    lines_.SetByteList({});
}

QString PatternDocument::Load(const QString& path)
{
    return LoadRead(path, ReadPatternFile(path));
}

// The byte list is emptied before the outcome is checked, so a failed read still loses it. The
// file is recorded as holding `loaded` before the step is pushed. Loading a file equal to the
// screen therefore pushes no step but still marks it filed.
QString PatternDocument::LoadRead(const QString& path, ReadOutcome outcome)
{
    ForgetByteList();
    if (!outcome.ok)
        return outcome.message;
    const LedPattern loaded = DecodeByteList(outcome.byteList);
    lines_.SetByteList(std::move(outcome.byteList));
    files_.PatternFiled(path, loaded);
    emit FileChanged(path);
    if (!outcome.note.isEmpty())
        emit Noted(outcome.note);
    Apply(QStringLiteral("Muster laden"), [&loaded](const LedPattern&) { return loaded; });
    // The lines come from the LEDs, so bits that decoding ignored do not
    // appear; the byte list keeps the file's lines as read.
    Follow([this, &loaded] { emit LinesWritten(lines_.WriteFrom(loaded)); });
    return {};
}

// When the byte list no longer describes the screen, a fresh encoding is written instead. The
// lines are only re-created after the write succeeded, so a failed save leaves lines, files and
// history alone.
QString PatternDocument::Save(const QString& path)
{
    EndStroke();
    const bool recreate = !lines_.Describes(Pattern());
    const WriteOutcome outcome = WritePatternFile(path, recreate ? EncodePattern(Pattern()).byteList : List1());
    if (!outcome.ok)
        return outcome.message;
    if (recreate)
        CreateLines();
    files_.PatternFiled(path, Pattern());
    emit FileChanged(path);
    return {};
}

// A multi-frame reading wins. A single frame, or a reading that failed, falls through to the line
// parser, whose message is the one returned.
QString PatternDocument::Paste(const std::string& lines)
{
    EndStroke();
    // A program with pauses brings frames, which go after the current one.
    const ProgramOrExport frames = ReadProgramOrExport(lines, Frames().exportLine);
    if (frames.ok && frames.frames.size() > 1)
        return InsertFrames(QStringLiteral("Programmzeilen einfügen"), frames.frames);
    const ParsedProgramLines parsed = ParseProgramLines(lines);
    if (!parsed.ok)
        return QString::fromStdString(parsed.message);
    Apply(QStringLiteral("Programmzeilen einfügen"),
          [&parsed](const LedPattern& pattern) { return WithParsedColumns(pattern, parsed); });
    return {};
}

void PatternDocument::ShowFrame(std::size_t index)
{
    // Calls from the views while they follow a step's rows are ignored, as are out-of-range
    // indices and the frame already current.
    if (followingRows_ || index >= Frames().frames.size() || index == Current())
        return;
    EndStroke();
    MakeCurrent(index);
}

void PatternDocument::Choose(std::vector<std::size_t> frames, std::size_t current)
{
    if (followingRows_)
        return;
    // Normalized fits the request to the current frame count. An unchanged choice emits nothing
    // and keeps a running stroke.
    FrameChoice chosen = Normalized(std::move(frames), current, Frames().frames.size());
    if (chosen == Chosen())
        return;
    EndStroke();
    // Compared before Choose, because Choose changes Current().
    const bool moved = chosen.current != Current();
    Follow([&] {
        sequence_.Choose(std::move(chosen));
        if (moved)
            emit CurrentChanged(Current());
    });
    // Sent after Follow, so views see the new pattern and current frame before the new choice.
    emit ChosenChanged(Chosen());
}

QString PatternDocument::NewFrame()
{
    return InsertFrames(QStringLiteral("Neues Bild"), {SequenceFrame{}});
}

QString PatternDocument::DuplicateFrame()
{
    return ApplyToFrames(ManyChosen() ? QStringLiteral("Bilder duplizieren") : QStringLiteral("Bild duplizieren"),
                         CopyingFrames(Frames(), Chosen()));
}

QString PatternDocument::DeleteFrame()
{
    return ApplyToFrames(ManyChosen() ? QStringLiteral("Bilder löschen") : QStringLiteral("Bild löschen"),
                         RemovingFrames(Frames(), Chosen()));
}

// Five frames, current 1, to 3: gap 4 lies after old frame 3; once frame 1 leaves its place, that
// gap is index 3. Moving left, gap equals `to`.
QString PatternDocument::MoveFrame(std::size_t to)
{
    // Into the gap that leaves it at `to` once it is out of its own place.
    const std::size_t gap = to > Current() ? to + 1 : to;
    return ApplyToFrames(QStringLiteral("Bild verschieben"), MovingFramesTo(Frames(), OnlyFrame(Current()), gap));
}

QString PatternDocument::ShiftFrames(int step)
{
    return ApplyToFrames(MovingName(), ShiftingFrames(Frames(), Chosen(), step));
}

QString PatternDocument::MoveFramesTo(std::size_t gap)
{
    return ApplyToFrames(MovingName(), MovingFramesTo(Frames(), Chosen(), gap));
}

QString PatternDocument::MovingName() const
{
    return ManyChosen() ? QStringLiteral("Bilder verschieben") : QStringLiteral("Bild verschieben");
}

QString PatternDocument::ReverseFrames()
{
    return ApplyToFrames(QStringLiteral("Umkehren"), ReversingFrames(Frames(), Chosen()));
}

QString PatternDocument::PingPongFrames()
{
    // Qualified with :: to reach the free function of the same name rather than recursing into
    // this member.
    return ApplyToFrames(QStringLiteral("Hin und zurück"), ::PingPongFrames(Frames(), Chosen()));
}

QString PatternDocument::CutFrames()
{
    return ApplyToFrames(QStringLiteral("Bilder ausschneiden"), RemovingFrames(Frames(), Chosen()));
}

QString PatternDocument::SetDuration(int durationMs)
{
    return ApplyToFrames(QStringLiteral("Dauer ändern"), SettingDurations(Frames(), Chosen(), durationMs));
}

QString PatternDocument::SetAllDurations(int durationMs)
{
    return ApplyToSequence(QStringLiteral("Dauer für alle Bilder"), WithAllDurations(Frames(), durationMs), Current());
}

QString PatternDocument::SetExportLine(const std::string& exportLine)
{
    // Tagged ExportLine, so successive edits of the line while typing merge into one undo step.
    return ApplyToSequence(QStringLiteral("Zeile nach jedem Bild ändern"), WithExportLine(Frames(), exportLine),
                           Current(), MergeId::ExportLine);
}

QString PatternDocument::SetExportTemplate(const std::optional<ExportTemplate>& exportTemplate)
{
    return ApplyToSequence(QStringLiteral("Exportvorlage ändern"), WithExportTemplate(Frames(), exportTemplate),
                           Current());
}

QString PatternDocument::InsertFrames(const QString& name, const std::vector<SequenceFrame>& frames)
{
    return ApplyToFrames(name, InsertingFrames(Frames(), Chosen(), frames));
}

void PatternDocument::NewSequence()
{
    // Current frame 0. The sequence file is forgotten even when the sequence already equalled a
    // new one and no step was pushed.
    ApplyToSequence(QStringLiteral("Neue Folge"), SequenceEdit{SequenceRefusal::None, Sequence{}}, 0);
    files_.SequenceFiled(QString(), Sequence{});
}

QString PatternDocument::LoadSequence(const QString& path)
{
    EndStroke();
    SequenceReadOutcome outcome = ReadSequenceFile(path);
    if (!outcome.ok)
        return outcome.message;
    // Current frame 0, so the loaded sequence's first frame is shown. Recording it as filed
    // afterwards makes Filed() true straight after the load.
    ApplyToSequence(QStringLiteral("Folge laden"), SequenceEdit{SequenceRefusal::None, outcome.sequence}, 0);
    files_.SequenceFiled(path, outcome.sequence);
    return {};
}

void PatternDocument::LoadFrames(const Sequence& frames, const QString& note)
{
    EndStroke();
    ApplyToSequence(QStringLiteral("Folge laden"), SequenceEdit{SequenceRefusal::None, frames}, 0);
    // An empty path marks the sequence as in no file, so SaveSequence needs a path from the
    // caller.
    files_.SequenceFiled(QString(), frames);
    if (!note.isEmpty())
        emit Noted(note);
}

QString PatternDocument::SaveSequence(const QString& path)
{
    EndStroke();
    const WriteOutcome outcome = WriteSequenceFile(path, Frames());
    if (!outcome.ok)
        return outcome.message;
    files_.SequenceFiled(path, Frames());
    // Only SequenceSaved is sent here, not FileChanged, which belongs to pattern files.
    emit SequenceSaved(path);
    return {};
}

void PatternDocument::Recover(const Sequence& frames, std::size_t current, const QString& file,
                              const QString& sequenceFile)
{
    ApplyToSequence(QStringLiteral("Wiederherstellen"), SequenceEdit{SequenceRefusal::None, frames}, current);
    // Recovered drops the filed copies of every file named, so Filed() reports the recovered work
    // as unsaved.
    files_.Recovered(file, sequenceFile);
    if (!file.isEmpty())
        emit FileChanged(file);
}

QString PatternDocument::PastePieceOnFrames(const Region& piece, int left, int top)
{
    // An empty list stands for every frame when only one frame is chosen.
    const std::vector<std::size_t> frames = ManyChosen() ? Chosen().frames : std::vector<std::size_t>{};
    return ApplyToSequence(QStringLiteral("In alle Bilder einfügen"),
                           WithPieceOnFrames(Frames(), piece, left, top, frames), Current());
}

QString PatternDocument::InsertSequenceFile(const QString& path)
{
    EndStroke();
    const SequenceReadOutcome outcome = ReadSequenceFile(path);
    if (!outcome.ok)
        return outcome.message;
    // Only the file's frames are taken; its export line and template stay the document's own.
    return InsertFrames(QStringLiteral("Folge einfügen"), outcome.sequence.frames);
}

QString PatternDocument::InsertPatternFiles(const QStringList& paths)
{
    std::vector<LedPattern> read;
    for (const QString& path : paths) {
        const ReadOutcome outcome = ReadPatternFile(path);
        // Any failed read returns before the sequence is touched, so either all files go in or
        // none.
        if (!outcome.ok)
            return outcome.message;
        read.push_back(DecodeByteList(outcome.byteList));
    }
    // No paths give no step and no message. The first inserted frame, at Current() + 1, becomes
    // current.
    return read.empty() ? QString()
                        : ApplyToSequence(QStringLiteral("Musterdateien einfügen"),
                                          WithPatternsAfter(Frames(), Current(), read), Current() + 1);
}

QString PatternDocument::ApplyToSequence(const QString& name, const SequenceEdit& edit, std::size_t current,
                                         MergeId mergeId)
{
    // A refused or unchanged edit returns before EndStroke, so it does not end a running stroke.
    if (!edit.ok())
        return QString::fromStdString(RefusalText(edit.refusal));
    if (edit.sequence == Frames() && current == Current())
        return {};
    EndStroke();
    // ChangeBetween reduces the two whole sequences to one change, which the step can do and undo.
    // The step also keeps the current frame before and after.
    steps_.push(new SequenceStep(ChangeBetween(Frames(), edit.sequence), Current(), current, name,
                                 [this](const SequenceChange& change, bool redo, std::size_t shown) {
                                     ShowSequence(change, redo, shown);
                                 },
                                 mergeId));
    return {};
}

QString PatternDocument::ApplyToFrames(const QString& name, FramesEdit edit)
{
    if (!edit.ok())
        return QString::fromStdString(RefusalText(edit.refusal));
    // `changes` false means the edit was allowed but moves nothing, so no step is pushed.
    if (!edit.changes)
        return {};
    EndStroke();
    // The choice before the edit goes with the step, together with the choice after, so undo can
    // restore it.
    steps_.push(new FramesStep(std::move(edit.change), Chosen(), std::move(edit.after), name,
                               [this](const FramesChange& change, bool redo, const FrameChoice& chosen) {
                                   ShowFrames(change, redo, chosen);
                               }));
    return {};
}

void PatternDocument::Show(std::size_t frame, const LedPattern& pattern)
{
    // Editing comes first, so a player stops before the frame under it changes.
    emit Editing();
    // Undoing an LED step of another frame first makes that frame current, as the document
    // promises.
    if (frame != Current())
        MakeCurrent(frame);
    Follow([&] { sequence_.SetPattern(pattern); });
    // The strip shows the frame's LEDs too.
    emit FramesChanged(Current(), Current());
}

// When done, rows `removed` at `change.at` become `inserted`; undone, the other way round.
void PatternDocument::ShowSequence(const SequenceChange& change, bool redo, std::size_t current)
{
    emit Editing();
    Follow([&] {
        sequence_.Change(change, redo, current);
        // Set while the views follow the row signals: a frame they make current on the way is
        // ignored by ShowFrame and Choose.
        followingRows_ = true;
        if (redo)
            ShowRows(change.at, change.removed, change.inserted);
        else
            ShowRows(change.at, change.inserted, change.removed);
        followingRows_ = false;
        emit CurrentChanged(Current());
    });
    emit ChosenChanged(Chosen());
}

void PatternDocument::ShowFrames(const FramesChange& change, bool redo, const FrameChoice& chosen)
{
    emit Editing();
    Follow([&] {
        sequence_.Change(change, redo, chosen);
        followingRows_ = true;
        ShowFramesRows(change, redo);
        followingRows_ = false;
        emit CurrentChanged(Current());
    });
    emit ChosenChanged(Chosen());
}

// For an arrangement, `from` gives, row by row from `at`, the old index of the frame now there.
// With at 2 and from {3, 4, 2}, frame 2 went to row 4: redo sends FramesMoved(2, 4), undo
// FramesMoved(4, 2). With at 2 and from {3, 2}, both tests hold and forward is taken.
void PatternDocument::ShowFramesRows(const FramesChange& change, bool redo)
{
    if (const auto* arrangement = std::get_if<FrameArrangement>(&change)) {
        const std::size_t first = arrangement->at;
        const std::size_t last = first + arrangement->from.size() - 1;
        // One frame gone from one end of the part to the other is a move,
        // which keeps the rows the views hold on their frames.
        const std::vector<std::size_t>& from = arrangement->from;
        const auto countsFrom = [](auto begin, auto end, std::size_t index) {
            for (; begin != end; ++begin, ++index)
                if (*begin != index)
                    return false;
            return true;
        };
        const bool firstToLast = from.back() == first && countsFrom(from.begin(), from.end() - 1, first + 1);
        const bool lastToFirst = from.front() == last && countsFrom(from.begin() + 1, from.end(), first);
        if (firstToLast || lastToFirst) {
            // Two neighbours swapped are the same move either way.
            const bool forward = from.size() == 2 || firstToLast == redo;
            emit FramesMoved(forward ? first : last, forward ? last : first);
        } else {
            emit FramesChanged(first, last);
        }
    } else if (const auto* removal = std::get_if<FrameRemoval>(&change)) {
        // Runs of frames in a row, told from the last when taken out and
        // from the first when put back, so that each row told stands as
        // told.
        std::vector<std::pair<std::size_t, std::size_t>> runs;
        // Indices 1, 2, 5 give runs (1, 2) and (5, 1). Redo removes (5, 1) before (1, 2), so the
        // earlier rows still stand. Undo inserts (1, 2) before (5, 1).
        for (std::size_t index : removal->at) {
            if (!runs.empty() && runs.back().first + runs.back().second == index)
                ++runs.back().second;
            else
                runs.emplace_back(index, 1);
        }
        if (redo) {
            for (auto run = runs.rbegin(); run != runs.rend(); ++run)
                emit FramesRemoved(run->first, run->second);
        } else {
            for (const auto& [first, count] : runs)
                emit FramesInserted(first, count);
        }
    } else if (const auto* insertion = std::get_if<FrameInsertion>(&change)) {
        if (redo)
            emit FramesInserted(insertion->at, insertion->frames.size());
        else
            emit FramesRemoved(insertion->at, insertion->frames.size());
    } else if (const auto* durations = std::get_if<DurationChange>(&change)) {
        // The range spans from the first to the last listed index, frames between them included.
        emit FramesChanged(durations->at.front(), durations->at.back());
    }
}

void PatternDocument::ShowRows(std::size_t at, const std::vector<SequenceFrame>& out,
                               const std::vector<SequenceFrame>& in)
{
    const std::size_t count = out.size();
    if (count >= 2 && in.size() == count) {
        const auto rotated = [](const std::vector<SequenceFrame>& a, const std::vector<SequenceFrame>& b) {
            // Out {A, B, C} and in {B, C, A}: A went from the first row to the last, so a move is
            // reported rather than three changed rows.
            return a.front() == b.back() && std::equal(a.begin() + 1, a.end(), b.begin());
        };
        const bool forward = rotated(out, in);
        if (forward || rotated(in, out)) {
            emit FramesMoved(forward ? at : at + count - 1, forward ? at + count - 1 : at);
            return;
        }
    }
    // Rows both sides have are reported changed. Extra rows in `in` are inserted after them; extra
    // rows in `out` are removed from there. Two out and five in give FramesInserted(at + 2, 3) and
    // FramesChanged(at, at + 1).
    const std::size_t kept = std::min(count, in.size());
    if (in.size() > kept)
        emit FramesInserted(at + kept, in.size() - kept);
    if (count > kept)
        emit FramesRemoved(at + kept, count - kept);
    if (kept > 0)
        emit FramesChanged(at, at + kept - 1);
}

void PatternDocument::MakeCurrent(std::size_t index)
{
    // Inside Follow, since the new current frame's LEDs may differ from those on screen.
    Follow([&] {
        sequence_.MakeCurrent(index);
        emit CurrentChanged(Current());
    });
    emit ChosenChanged(Chosen());
}

void PatternDocument::Follow(const std::function<void()>& change)
{
    const bool wasCurrent = LinesCurrent();
    // A copy, because Pattern() returns a reference into sequence_ that `change` may alter.
    const LedPattern shownBefore = Pattern();
    change();
    if (Pattern() != shownBefore)
        emit PatternChanged(Pattern());
    if (LinesCurrent() != wasCurrent)
        emit LinesCurrentChanged(LinesCurrent());
}
