/*
 * Holds the edited pattern and its undo history, and turns every change of the LEDs into a
 * QUndoCommand. Each step holds the pattern before and after and calls Show to put one of them on
 * screen; pushing a step runs it. A mouse stroke is a chain of StrokeSteps with one number, which
 * the stack merges into a single step while the stroke is still the last step done. Byte list,
 * written lines and file change only through the commands, and LinesCurrentChanged fires only when
 * the comparison of the screen pattern with the lines' pattern flips.
 */
#include "PatternDocument.h"

#include "Encoding.h"
#include "ParseProgramLines.h"
#include "PatternFile.h"
#include "ProgramLines.h"

#include <QUndoCommand>

#include <utility>

namespace {

using ShowPattern = std::function<void(const LedPattern&)>;

class PatternStep : public QUndoCommand {
public:
    PatternStep(const LedPattern& before, const LedPattern& after, const QString& name, ShowPattern show)
        : QUndoCommand(name), before_(before), after_(after), show_(std::move(show))
    {
    }

    // Undo and redo only put a whole pattern on screen, which is why the byte list, the lines and
    // the file stay as they are.
    void undo() override { show_(before_); }
    void redo() override { show_(after_); }

protected:
    LedPattern before_;
    LedPattern after_;

private:
    ShowPattern show_;
};

// One stroke's step. Each LED the stroke passes is pushed as a step of its
// own, which the stack merges into the stroke's first one.
class StrokeStep : public PatternStep {
public:
    // The same id on every stroke step lets QUndoStack offer each new one to the step before it
    // for merging.
    static constexpr int Id = 1;

    StrokeStep(int stroke, bool on, const LedPattern& before, const LedPattern& after, ShowPattern show)
        : PatternStep(before, after, QString(), std::move(show)), stroke_(stroke), on_(on)
    {
        Name();
    }

    int Stroke() const { return stroke_; }
    int id() const override { return Id; }

    // The stack offers only a step with the same id, so `other` is a StrokeStep. A step of another
    // stroke stays apart; a step of this stroke gives its `after`, and the first `before` is kept.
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
        // Counts the LEDs that differ between the first `before` and the latest `after`: one gives
        // its number in the name, more give 0 and the plural.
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

// `led` counts from 1; the pattern is taken by value and comes back changed.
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

void PatternDocument::SetLed(int led, bool on)
{
    // The grid reports every toggle it sets, the document's own too.
    if (pattern_[led - 1] == on)
        return;
    Apply(SwitchStepName(led, on), [led, on](const LedPattern& pattern) { return With(pattern, led, on); });
}

void PatternDocument::BeginStroke(int led)
{
    // Any earlier stroke ends here; its number is fresh, so two strokes never merge, even over the
    // same LEDs.
    EndStroke();
    stroke_ = ++lastStroke_;
    // The first LED's opposite state is what every later LED of the stroke takes.
    strokeOn_ = !pattern_[led - 1];
    steps_.push(new StrokeStep(stroke_, strokeOn_, pattern_, With(pattern_, led, strokeOn_),
                               [this](const LedPattern& pattern) { Show(pattern); }));
}

bool PatternDocument::ContinueStroke(int led)
{
    // An undo, or a step pushed since the stroke began, ends the stroke, and the caller learns it
    // from false.
    if (!StrokeGoesOn()) {
        stroke_ = 0;
        return false;
    }
    // LEDs already in the stroke's state push nothing, so the step's name counts only the LEDs
    // really switched.
    if (pattern_[led - 1] != strokeOn_)
        steps_.push(new StrokeStep(stroke_, strokeOn_, pattern_, With(pattern_, led, strokeOn_),
                                   [this](const LedPattern& pattern) { Show(pattern); }));
    return true;
}

void PatternDocument::EndStroke()
{
    stroke_ = 0;
}

// The stroke goes on while its step is the last one done.
bool PatternDocument::StrokeGoesOn() const
{
    // Index 0 means nothing is done, as after undoing everything.
    if (stroke_ == 0 || steps_.index() == 0)
        return false;
    const QUndoCommand* last = steps_.command(steps_.index() - 1);
    return last->id() == StrokeStep::Id && static_cast<const StrokeStep*>(last)->Stroke() == stroke_;
}

void PatternDocument::Apply(const QString& name, const Edit& edit)
{
    // Any edit ends a running stroke, so it is never carried on after the edit.
    EndStroke();
    const LedPattern after = edit(pattern_);
    // An edit that changes no LED leaves no step in the history.
    if (after == pattern_)
        return;
    // Pushing does the step: the pattern is `after` once it returns.
    steps_.push(new PatternStep(pattern_, after, name, [this](const LedPattern& pattern) { Show(pattern); }));
}

void PatternDocument::CreateLines()
{
    EndStroke();
    // The byte list and the lines are both made from the LEDs on screen, so afterwards the lines
    // are current and Save writes this list as it is.
    list1_ = EncodePattern(pattern_).byteList;
    WriteLines(pattern_, QString::fromStdString(BuildProgramLines(pattern_)));
}

void PatternDocument::Clear()
{
    list1_.clear();
    // Applied even when every LED is already off; then no step is pushed, but the byte list and
    // the lines are cleared all the same.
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
    // Emptied before reading, so a failed load leaves the byte list empty and everything else as
    // it was.
    ForgetByteList();
    ReadOutcome outcome = ReadPatternFile(path);
    if (!outcome.ok)
        return outcome.message;
    list1_ = std::move(outcome.byteList);
    file_ = path;
    emit FileChanged(path);
    const LedPattern loaded = DecodeByteList(list1_);
    // The pattern just loaded replaces the screen as an undo step; filed_ is set after it, so
    // Filed() is true right after the load.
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
    // A byte list still decoding to the LEDs on screen is written as it was read; after any change
    // of the LEDs it is encoded anew.
    const bool recreate = DecodeByteList(list1_) != pattern_;
    const ByteList written = recreate ? EncodePattern(pattern_).byteList : list1_;
    const WriteOutcome outcome = WritePatternFile(path, written);
    // Returning before anything is assigned keeps a failed save from changing the document.
    if (!outcome.ok)
        return outcome.message;
    if (recreate) {
        list1_ = written;
        WriteLines(pattern_, QString::fromStdString(BuildProgramLines(pattern_)));
    }
    file_ = path;
    filed_ = pattern_;
    emit FileChanged(path);
    return {};
}

QString PatternDocument::Paste(const std::string& lines)
{
    EndStroke();
    const ParsedProgramLines parsed = ParseProgramLines(lines);
    // Refused lines make no step and change nothing.
    if (!parsed.ok)
        return QString::fromStdString(parsed.message);
    Apply(QStringLiteral("Programmzeilen einfügen"),
          [&parsed](const LedPattern& pattern) { return WithParsedColumns(pattern, parsed); });
    return {};
}

void PatternDocument::Show(const LedPattern& pattern)
{
    // Taken before the change, so the signal fires only when LinesCurrent actually flips.
    const bool wasCurrent = LinesCurrent();
    pattern_ = pattern;
    emit PatternChanged(pattern_);
    if (LinesCurrent() != wasCurrent)
        emit LinesCurrentChanged(LinesCurrent());
}

void PatternDocument::WriteLines(const LedPattern& pattern, const QString& lines)
{
    const bool wasCurrent = LinesCurrent();
    // The lines are judged by the pattern they were written from, not by their text; Clear writes
    // " " from an empty pattern.
    linesFrom_ = pattern;
    emit LinesWritten(lines);
    if (LinesCurrent() != wasCurrent)
        emit LinesCurrentChanged(LinesCurrent());
}
