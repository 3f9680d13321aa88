#include "PatternDocument.h"

#include "Encoding.h"
#include "ParseProgramLines.h"
#include "PatternFile.h"
#include "ProgramLines.h"
#include "SequenceChange.h"
#include "SequenceFile.h"

#include <QUndoCommand>

#include <algorithm>
#include <utility>

namespace {

using ShowPattern = std::function<void(std::size_t frame, const LedPattern&)>;

// A change of one frame's LEDs; undone and redone on that frame.
class PatternStep : public QUndoCommand {
public:
    PatternStep(std::size_t frame, const LedPattern& before, const LedPattern& after, const QString& name,
                ShowPattern show)
        : QUndoCommand(name), frame_(frame), before_(before), after_(after), show_(std::move(show))
    {
    }

    void undo() override { show_(frame_, before_); }
    void redo() override { show_(frame_, after_); }

protected:
    std::size_t frame_;
    LedPattern before_;
    LedPattern after_;

private:
    ShowPattern show_;
};

// One stroke's step. Each LED the stroke passes is pushed as a step of its
// own, which the stack merges into the stroke's first one.
class StrokeStep : public PatternStep {
public:
    static constexpr int Id = 1;

    StrokeStep(int stroke, bool on, std::size_t frame, const LedPattern& before, const LedPattern& after,
               ShowPattern show)
        : PatternStep(frame, before, after, QString(), std::move(show)), stroke_(stroke), on_(on)
    {
        Name();
    }

    int Stroke() const { return stroke_; }
    int id() const override { return Id; }

    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const StrokeStep*>(other);
        if (next->stroke_ != stroke_)
            return false;
        after_ = next->after_;
        Name();
        return true;
    }

private:
    // "LED 15 einschalten" for one LED, "LEDs einschalten" for more.
    void Name()
    {
        int switched = 0;
        int led = 0;
        for (int at = 0; at < LedCount; ++at) {
            if (before_[at] != after_[at]) {
                ++switched;
                led = at + 1;
            }
        }
        setText(SwitchStepName(switched == 1 ? led : 0, on_));
    }

    int stroke_;
    bool on_;
};

using ShowChange = std::function<void(const SequenceChange&, bool redo, std::size_t current)>;

// A change of the sequence, with the frame current before and after it.
class SequenceStep : public QUndoCommand {
public:
    SequenceStep(SequenceChange change, std::size_t currentBefore, std::size_t currentAfter, const QString& name,
                 ShowChange show)
        : QUndoCommand(name), change_(std::move(change)), currentBefore_(currentBefore), currentAfter_(currentAfter),
          show_(std::move(show))
    {
    }

    void undo() override { show_(change_, false, currentBefore_); }
    void redo() override { show_(change_, true, currentAfter_); }

    // Durations typed into the same frame one after another are one step, so
    // that holding a spin box's arrow does not fill the history.
    static constexpr int DurationId = 2;
    int id() const override { return isDuration_ ? DurationId : -1; }
    void MarkAsDuration() { isDuration_ = true; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const SequenceStep*>(other);
        if (next->currentBefore_ != currentAfter_ || next->change_.at != change_.at
            || next->change_.removed.size() != 1 || next->change_.inserted.size() != 1)
            return false;
        change_.inserted = next->change_.inserted;
        return true;
    }

private:
    SequenceChange change_;
    std::size_t currentBefore_;
    std::size_t currentAfter_;
    ShowChange show_;
    bool isDuration_ = false;
};

LedPattern With(LedPattern pattern, int led, bool on)
{
    pattern[led - 1] = on;
    return pattern;
}

} // namespace

QString SwitchStepName(int led, bool on)
{
    const QString verb = on ? QStringLiteral("einschalten") : QStringLiteral("ausschalten");
    return led == 0 ? QStringLiteral("LEDs %1").arg(verb) : QStringLiteral("LED %1 %2").arg(led).arg(verb);
}

PatternDocument::PatternDocument(QObject* parent)
    : QObject(parent)
{
}

bool PatternDocument::SavesAsSequence() const
{
    const SequenceFrame& only = frames_.frames.front();
    return frames_.frames.size() > 1 || only.durationMs != FrameDefaultDurationMs || !frames_.exportLine.empty()
           || !sequenceFile_.isEmpty();
}

bool PatternDocument::Filed() const
{
    return SavesAsSequence() ? frames_ == sequenceFiled_ : Pattern() == filed_;
}

void PatternDocument::SetLed(int led, bool on)
{
    // The grid reports every toggle it sets, the document's own too.
    if (Pattern()[led - 1] == on)
        return;
    Apply(SwitchStepName(led, on), [led, on](const LedPattern& pattern) { return With(pattern, led, on); });
}

void PatternDocument::BeginStroke(int led)
{
    EndStroke();
    stroke_ = ++lastStroke_;
    strokeOn_ = !Pattern()[led - 1];
    steps_.push(new StrokeStep(stroke_, strokeOn_, current_, Pattern(), With(Pattern(), led, strokeOn_),
                               [this](std::size_t frame, const LedPattern& pattern) { Show(frame, pattern); }));
}

bool PatternDocument::ContinueStroke(int led)
{
    if (!StrokeGoesOn()) {
        stroke_ = 0;
        return false;
    }
    if (Pattern()[led - 1] != strokeOn_)
        steps_.push(new StrokeStep(stroke_, strokeOn_, current_, Pattern(), With(Pattern(), led, strokeOn_),
                                   [this](std::size_t frame, const LedPattern& pattern) { Show(frame, pattern); }));
    return true;
}

void PatternDocument::EndStroke()
{
    stroke_ = 0;
}

// The stroke goes on while its step is the last one done.
bool PatternDocument::StrokeGoesOn() const
{
    if (stroke_ == 0 || steps_.index() == 0)
        return false;
    const QUndoCommand* last = steps_.command(steps_.index() - 1);
    return last->id() == StrokeStep::Id && static_cast<const StrokeStep*>(last)->Stroke() == stroke_;
}

void PatternDocument::Apply(const QString& name, const Edit& edit)
{
    EndStroke();
    const LedPattern after = edit(Pattern());
    if (after == Pattern())
        return;
    // Pushing does the step: the pattern is `after` once it returns.
    steps_.push(new PatternStep(current_, Pattern(), after, name,
                                [this](std::size_t frame, const LedPattern& pattern) { Show(frame, pattern); }));
}

void PatternDocument::CreateLines()
{
    EndStroke();
    list1_ = EncodePattern(Pattern()).byteList;
    WriteLines(Pattern(), QString::fromStdString(BuildProgramLines(Pattern())));
}

void PatternDocument::Clear()
{
    list1_.clear();
    Apply(QStringLiteral("Programmzeilen und Muster löschen"), [](const LedPattern&) { return LedPattern{}; });
    WriteLines(LedPattern{}, QStringLiteral(" "));
}

void PatternDocument::ForgetByteList()
{
    EndStroke();
    list1_.clear();
}

QString PatternDocument::Load(const QString& path)
{
    ForgetByteList();
    ReadOutcome outcome = ReadPatternFile(path);
    if (!outcome.ok)
        return outcome.message;
    list1_ = std::move(outcome.byteList);
    file_ = path;
    emit FileChanged(path);
    const LedPattern loaded = DecodeByteList(list1_);
    Apply(QStringLiteral("Muster laden"), [&loaded](const LedPattern&) { return loaded; });
    filed_ = loaded;
    // The lines come from the LEDs, so bits that decoding ignored do not
    // appear; the byte list keeps the file's lines as read.
    WriteLines(loaded, QString::fromStdString(BuildProgramLines(loaded)));
    return {};
}

QString PatternDocument::Save(const QString& path)
{
    EndStroke();
    const bool recreate = DecodeByteList(list1_) != Pattern();
    const ByteList written = recreate ? EncodePattern(Pattern()).byteList : list1_;
    const WriteOutcome outcome = WritePatternFile(path, written);
    if (!outcome.ok)
        return outcome.message;
    if (recreate) {
        list1_ = written;
        WriteLines(Pattern(), QString::fromStdString(BuildProgramLines(Pattern())));
    }
    file_ = path;
    filed_ = Pattern();
    emit FileChanged(path);
    return {};
}

QString PatternDocument::Paste(const std::string& lines)
{
    EndStroke();
    const ParsedProgramLines parsed = ParseProgramLines(lines);
    if (!parsed.ok)
        return QString::fromStdString(parsed.message);
    Apply(QStringLiteral("Programmzeilen einfügen"),
          [&parsed](const LedPattern& pattern) { return WithParsedColumns(pattern, parsed); });
    return {};
}

void PatternDocument::ShowFrame(std::size_t index)
{
    if (index >= frames_.frames.size() || index == current_)
        return;
    EndStroke();
    MakeCurrent(index);
}

QString PatternDocument::NewFrame()
{
    return ApplyToSequence(QStringLiteral("Neues Bild"), WithEmptyFrameAfter(frames_, current_), current_ + 1);
}

QString PatternDocument::DuplicateFrame()
{
    return ApplyToSequence(QStringLiteral("Bild duplizieren"), WithFrameDuplicated(frames_, current_), current_ + 1);
}

QString PatternDocument::DeleteFrame()
{
    const std::size_t after = std::min(current_, frames_.frames.size() - 2);
    return ApplyToSequence(QStringLiteral("Bild löschen"), WithoutFrame(frames_, current_),
                           frames_.frames.size() > 1 ? after : current_);
}

QString PatternDocument::MoveFrame(std::size_t to)
{
    if (to == current_)
        return {};
    return ApplyToSequence(QStringLiteral("Bild verschieben"), WithFrameMoved(frames_, current_, to), to);
}

QString PatternDocument::SetDuration(int durationMs)
{
    const SequenceEdit edit = WithDuration(frames_, current_, durationMs);
    if (!edit.ok())
        return QString::fromStdString(RefusalText(edit.refusal));
    if (edit.sequence == frames_)
        return {};
    EndStroke();
    auto* step = new SequenceStep(ChangeBetween(frames_, edit.sequence), current_, current_,
                                  QStringLiteral("Dauer ändern"),
                                  [this](const SequenceChange& change, bool redo, std::size_t current) {
                                      ShowSequence(change, redo, current);
                                  });
    step->MarkAsDuration();
    steps_.push(step);
    return {};
}

QString PatternDocument::SetAllDurations(int durationMs)
{
    return ApplyToSequence(QStringLiteral("Dauer für alle Bilder"), WithAllDurations(frames_, durationMs), current_);
}

QString PatternDocument::SetExportLine(const std::string& exportLine)
{
    return ApplyToSequence(QStringLiteral("Zeile nach jedem Bild ändern"), WithExportLine(frames_, exportLine),
                           current_);
}

QString PatternDocument::InsertFrames(const QString& name, const std::vector<SequenceFrame>& frames)
{
    if (frames.empty())
        return {};
    if (frames_.frames.size() + frames.size() > SequenceMaxFrames)
        return QString::fromStdString(RefusalText(SequenceRefusal::TooManyFrames));
    Sequence after = frames_;
    after.frames.insert(after.frames.begin() + static_cast<std::ptrdiff_t>(current_ + 1), frames.begin(), frames.end());
    for (SequenceFrame& frame : after.frames)
        frame.durationMs = ClampedDurationMs(frame.durationMs);
    return ApplyToSequence(name, SequenceEdit{SequenceRefusal::None, std::move(after)}, current_ + 1);
}

void PatternDocument::NewSequence()
{
    ApplyToSequence(QStringLiteral("Neue Folge"), SequenceEdit{SequenceRefusal::None, Sequence{}}, 0);
    sequenceFile_.clear();
    sequenceFiled_ = Sequence{};
    emit SequenceFileChanged(sequenceFile_);
}

QString PatternDocument::LoadSequence(const QString& path)
{
    EndStroke();
    SequenceReadOutcome outcome = ReadSequenceFile(path);
    if (!outcome.ok)
        return outcome.message;
    ApplyToSequence(QStringLiteral("Folge laden"), SequenceEdit{SequenceRefusal::None, outcome.sequence}, 0);
    sequenceFile_ = path;
    sequenceFiled_ = std::move(outcome.sequence);
    emit SequenceFileChanged(path);
    return {};
}

QString PatternDocument::SaveSequence(const QString& path)
{
    EndStroke();
    const WriteOutcome outcome = WriteSequenceFile(path, frames_);
    if (!outcome.ok)
        return outcome.message;
    sequenceFile_ = path;
    sequenceFiled_ = frames_;
    emit SequenceFileChanged(path);
    return {};
}

QString PatternDocument::InsertPatternFiles(const QStringList& paths)
{
    std::vector<SequenceFrame> read;
    for (const QString& path : paths) {
        const ReadOutcome outcome = ReadPatternFile(path);
        if (!outcome.ok)
            return outcome.message;
        read.push_back(SequenceFrame{DecodeByteList(outcome.byteList), FrameDefaultDurationMs});
    }
    return InsertFrames(QStringLiteral("Musterdateien einfügen"), read);
}

QString PatternDocument::ApplyToSequence(const QString& name, const SequenceEdit& edit, std::size_t current)
{
    if (!edit.ok())
        return QString::fromStdString(RefusalText(edit.refusal));
    if (edit.sequence == frames_ && current == current_)
        return {};
    EndStroke();
    steps_.push(new SequenceStep(ChangeBetween(frames_, edit.sequence), current_, current, name,
                                 [this](const SequenceChange& change, bool redo, std::size_t shown) {
                                     ShowSequence(change, redo, shown);
                                 }));
    return {};
}

void PatternDocument::Show(std::size_t frame, const LedPattern& pattern)
{
    emit Editing();
    if (frame != current_)
        MakeCurrent(frame);
    const bool wasCurrent = LinesCurrent();
    frames_.frames[current_].pattern = pattern;
    emit PatternChanged(Pattern());
    // The strip shows the frame's LEDs too.
    emit FrameChanged(current_);
    if (LinesCurrent() != wasCurrent)
        emit LinesCurrentChanged(LinesCurrent());
}

void PatternDocument::ShowSequence(const SequenceChange& change, bool redo, std::size_t current)
{
    emit Editing();
    const bool wasCurrent = LinesCurrent();
    const LedPattern shownBefore = Pattern();
    if (redo)
        Redo(frames_, change);
    else
        Undo(frames_, change);
    current_ = current;
    emit SequenceChanged();
    emit CurrentChanged(current_);
    if (Pattern() != shownBefore)
        emit PatternChanged(Pattern());
    if (LinesCurrent() != wasCurrent)
        emit LinesCurrentChanged(LinesCurrent());
}

void PatternDocument::MakeCurrent(std::size_t index)
{
    const bool wasCurrent = LinesCurrent();
    const LedPattern shownBefore = Pattern();
    current_ = index;
    emit CurrentChanged(current_);
    if (Pattern() != shownBefore)
        emit PatternChanged(Pattern());
    if (LinesCurrent() != wasCurrent)
        emit LinesCurrentChanged(LinesCurrent());
}

void PatternDocument::WriteLines(const LedPattern& pattern, const QString& lines)
{
    const bool wasCurrent = LinesCurrent();
    linesFrom_ = pattern;
    emit LinesWritten(lines);
    if (LinesCurrent() != wasCurrent)
        emit LinesCurrentChanged(LinesCurrent());
}
