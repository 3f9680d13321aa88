#pragma once

#include "ByteList.h"
#include "LedPattern.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <functional>
#include <string>

// The pattern being edited, apart from any control that shows it: the LEDs
// on screen, the byte list (List1), the pattern the program lines were last
// written from, the file last saved or loaded and the pattern it holds, and
// the history of every change of the LEDs for undo and redo.
//
// The grid, the board picture and the program-lines panel are views of it:
// they follow its signals, and every change of the LEDs comes through its
// operations, each one undo step (none when no LED changes). The byte list,
// the lines and the file are never changed by undo or redo.
class PatternDocument : public QObject {
    Q_OBJECT

public:
    using Edit = std::function<LedPattern(const LedPattern&)>;

    explicit PatternDocument(QObject* parent = nullptr);

    const LedPattern& Pattern() const { return pattern_; }
    const ByteList& List1() const { return list1_; }
    // The file last saved or loaded; empty before any.
    const QString& File() const { return file_; }
    // Whether the lines last written describe the LEDs on screen.
    bool LinesCurrent() const { return pattern_ == linesFrom_; }
    // Whether a file holds the LEDs on screen (all off before any file),
    // so that closing loses nothing.
    bool Filed() const { return pattern_ == filed_; }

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

signals:
    void PatternChanged(const LedPattern& pattern);
    // The program lines written by a create, load, clear or a save that
    // created them; the panel shows them until the next.
    void LinesWritten(const QString& lines);
    void LinesCurrentChanged(bool current);
    // A file was saved or loaded.
    void FileChanged(const QString& path);

private:
    void Show(const LedPattern& pattern);
    void WriteLines(const LedPattern& pattern, const QString& lines);
    bool StrokeGoesOn() const;

    LedPattern pattern_{};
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
