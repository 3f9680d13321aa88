/*
 * Runs a byte script against one PatternDocument as fuzz input. Script turns the bytes into
 * commands and values. Runner applies up to 400 commands the way the window's controls would and
 * checks after each one that Fault finds nothing. RoundTrip undoes and redoes the whole history
 * and compares the results with the states the runner recorded as first and last. The first broken
 * rule comes back as text, or an empty string when all held.
 */
#include "DocumentCheck.h"

#include "FrameMotion.h"
#include "FrameOperations.h"
#include "PatternDocument.h"
#include "PatternTransforms.h"
#include "ProgramLines.h"
#include "Region.h"
#include "Shapes.h"
#include "TemplateExport.h"
#include "TextOnBoard.h"

#include <QObject>
#include <QUndoStack>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace {

// The script's bytes read as values; past its end every byte is 0.
class Script {
public:
    explicit Script(std::string_view bytes) : bytes_(bytes) {}

    bool Ended() const { return at_ >= bytes_.size(); }
    // Each call takes one byte; once the bytes run out it keeps returning 0, so every reader stays
    // defined past the end.
    unsigned Byte() { return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : 0u; }
    bool Flag() { return (Byte() & 1u) != 0; }
    // A number below `limit`, from two bytes where one does not reach it.
    std::size_t Below(std::size_t limit)
    {
        std::size_t value = Byte();
        // Above a limit of 256, two bytes form a big-endian value: with limit 1000, bytes 3 and
        // 232 give 1000 % 1000 = 0, and with limit 10, byte 23 gives 3.
        if (limit > 256)
            value = value << 8 | Byte();
        return value % limit;
    }
    // LED numbers run from 1 to LedCount.
    int Led() { return static_cast<int>(Below(LedCount)) + 1; }
    // Mostly within a frame's range, sometimes not.
    int Duration() { return static_cast<int>(Below(65536)); }
    std::string Text(std::size_t most)
    {
        // The length takes one or two bytes and is at most `most`; each character takes one more
        // byte.
        std::string text(Below(most + 1), ' ');
        for (char& c : text)
            c = static_cast<char>(Byte());
        return text;
    }
    LedPattern Pattern()
    {
        LedPattern pattern{};
        // Eight LEDs per byte, lowest bit first; the unused high bits of a final byte are ignored.
        for (int led = 0; led < LedCount; led += 8) {
            const unsigned bits = Byte();
            for (int bit = 0; bit < 8 && led + bit < LedCount; ++bit)
                pattern[led + bit] = ((bits >> bit) & 1u) != 0;
        }
        return pattern;
    }
    BoardBox Box() { return BoxBetween(Led(), Led()); }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// What undo and redo give back.
struct Shown {
    Sequence frames;
    std::size_t current = 0;

    // The defaulted comparison covers the whole sequence, so the export line and the template
    // count too.
    bool operator==(const Shown&) const = default;
};

Shown Of(const PatternDocument& document)
{
    return {document.Frames(), document.Current()};
}

std::string Described(const Shown& shown)
{
    int total = 0;
    for (const SequenceFrame& frame : shown.frames.frames)
        total += frame.durationMs;
    return std::to_string(shown.frames.frames.size()) + " frames of " + std::to_string(total) + " ms, frame "
           + std::to_string(shown.current) + " current, export line \"" + shown.frames.exportLine + "\", "
           + (shown.frames.exportTemplate ? "a template" : "no template");
}

std::string Difference(const Shown& got, const Shown& wanted)
{
    std::string text = Described(got) + " instead of " + Described(wanted);
    const auto& a = got.frames.frames;
    const auto& b = wanted.frames.frames;
    // Only the common length is compared; a difference in count shows in the two summaries.
    for (std::size_t frame = 0; frame < std::min(a.size(), b.size()); ++frame) {
        if (a[frame] != b[frame])
            return text + "; frame " + std::to_string(frame) + " differs first";
    }
    return text;
}

// What a user relies on after any command.
std::string Fault(const PatternDocument& document)
{
    // Checks the frame count and durations, the export line's form and size, and the template. It
    // also checks that the chosen frames are sorted, unique, in range and include the current
    // frame, and that the LEDs shown are the current frame's.
    const Sequence& sequence = document.Frames();
    const std::size_t count = sequence.frames.size();
    if (count < 1 || count > SequenceMaxFrames)
        return "the sequence holds " + std::to_string(count) + " frames";
    for (std::size_t frame = 0; frame < count; ++frame) {
        const int ms = sequence.frames[frame].durationMs;
        if (ms < FrameMinDurationMs || ms > FrameMaxDurationMs)
            return "frame " + std::to_string(frame) + " lasts " + std::to_string(ms) + " ms";
    }
    if (sequence.exportLine.find_first_of("\r\n") != std::string::npos)
        return "the export line holds a line end";
    if (sequence.exportLine.size() > ExportLineMaxBytes)
        return "the export line holds " + std::to_string(sequence.exportLine.size()) + " bytes";
    if (sequence.exportTemplate && TemplateFaultOf(*sequence.exportTemplate))
        return "the sequence keeps a broken template";
    const FrameChoice& chosen = document.Chosen();
    // Once the order check below passes, the last index stands for all of them.
    if (chosen.frames.empty() || chosen.frames.back() >= count)
        return "the chosen frames are not among the " + std::to_string(count) + " frames";
    // greater_equal finds any pair of neighbours that does not strictly rise, so duplicates fail
    // as well as disorder.
    if (std::adjacent_find(chosen.frames.begin(), chosen.frames.end(), std::greater_equal<>()) != chosen.frames.end())
        return "the chosen frames are out of order";
    if (document.Current() != chosen.current || !IsChosen(chosen, chosen.current))
        return "the current frame " + std::to_string(document.Current()) + " is not chosen";
    if (document.Pattern() != sequence.frames[document.Current()].pattern)
        return "the LEDs on screen are not the current frame's";
    return {};
}

// Every step undone, each state on the way checked, gives `first`; every
// step redone gives `last`.
std::string RoundTrip(PatternDocument& document, const Shown& first, const Shown& last)
{
    QUndoStack& steps = document.Steps();
    // With no steps there is nothing to compare.
    if (steps.count() == 0)
        return {};
    while (steps.canUndo()) {
        steps.undo();
        if (std::string fault = Fault(document); !fault.empty())
            return "while undoing: " + fault;
    }
    if (const Shown shown = Of(document); shown != first)
        return "every step undone: " + Difference(shown, first);
    while (steps.canRedo()) {
        steps.redo();
        if (std::string fault = Fault(document); !fault.empty())
            return "while redoing: " + fault;
    }
    if (const Shown shown = Of(document); shown != last)
        return "every step redone: " + Difference(shown, last);
    return {};
}

// The script run on one document, as the window's controls would run it.
class Runner {
public:
    explicit Runner(std::string_view bytes) : script_(bytes)
    {
        // moved_ is set whenever the stack reports a new index and is cleared before each command.
        QObject::connect(&document_.Steps(), &QUndoStack::indexChanged, [this] { moved_ = true; });
    }

    std::string Run()
    {
        // first and last are the states expected with every step undone and with every step
        // redone.
        Shown first = Of(document_);
        Shown last = first;
        QUndoStack& steps = document_.Steps();
        for (int command = 0; !script_.Ended() && command < MostCommands; ++command) {
            const int indexBefore = steps.index();
            // Index 0 means every step is undone; a push from there discards the redo steps, so
            // the state before it becomes the new first.
            const std::optional<Shown> before = indexBefore == 0 ? std::optional<Shown>(Of(document_)) : std::nullopt;
            moved_ = false;
            // The byte picks the command modulo OpCount, so every byte value names one.
            const unsigned op = script_.Byte() % OpCount;
            if (op == RoundTripOp) {
                if (std::string fault = RoundTrip(document_, first, last); !fault.empty())
                    return "command " + std::to_string(command) + ": " + fault;
            } else {
                Do(op);
            }
            if (std::string fault = Fault(document_); !fault.empty())
                return "after command " + std::to_string(command) + " (" + std::to_string(op) + "): " + fault;
            // Undo, redo and the round trip move the index without pushing; any other command that
            // moved it pushed or merged a step.
            const bool pushed = op != UndoOp && op != RedoOp && op != RoundTripOp && moved_;
            // A step pushed onto an empty history starts it afresh.
            if (before && pushed && steps.index() > 0)
                first = *before;
            // At the top of the history, a push sets the expected last state, while an undo or
            // redo that lands there must reproduce it.
            if (moved_ && steps.index() == steps.count()) {
                if (pushed)
                    last = Of(document_);
                else if (const Shown shown = Of(document_); shown != last)
                    return "command " + std::to_string(command) + ", the last step redone: " + Difference(shown, last);
            }
        }
        // A final round trip checks the whole history even when the script never asked for one.
        if (std::string fault = RoundTrip(document_, first, last); !fault.empty())
            return "at the end: " + fault;
        return {};
    }

private:
    static constexpr int MostCommands = 400;
    // The order fixes which byte value picks which command; OpCount must stay last, as the count.
    enum Op : unsigned {
        SetLedOp,
        BeginStrokeOp,
        ContinueStrokeOp,
        EndStrokeOp,
        ShapeOp,
        FillOp,
        TransformOp,
        SelectionOp,
        FloatingPieceOp,
        PieceOnFramesOp,
        CreateLinesOp,
        ClearOp,
        PasteLinesOp,
        ShowFrameOp,
        ChooseOp,
        NewFrameOp,
        DuplicateOp,
        DeleteOp,
        MoveFrameOp,
        ShiftOp,
        MoveToOp,
        TypeDurationOp,
        AllDurationsOp,
        ReverseOp,
        PingPongOp,
        CutOp,
        CopyOp,
        PasteFramesOp,
        MotionOp,
        ScrollingTextOp,
        PicturesOp,
        ManyFramesOp,
        TypeExportLineOp,
        TemplateOp,
        NewSequenceOp,
        UndoOp,
        RedoOp,
        RoundTripOp,
        OpCount
    };

    // Pushes the pattern through the document's Apply as one named step, ignoring the pattern
    // Apply passes in.
    void Lay(const QString& name, const LedPattern& pattern)
    {
        document_.Apply(name, [&pattern](const LedPattern&) { return pattern; });
    }

    // The range reaches one past the last frame, so out-of-range indices reach the document too.
    std::size_t Frame() { return script_.Below(document_.Frames().frames.size() + 1); }

    void Do(unsigned op)
    {
        switch (op) {
        case SetLedOp: {
            const int led = script_.Led();
            document_.SetLed(led, script_.Flag());
            break;
        }
        case BeginStrokeOp:
            document_.BeginStroke(script_.Led());
            break;
        case ContinueStrokeOp:
            document_.ContinueStroke(script_.Led());
            break;
        case EndStrokeOp:
            document_.EndStroke();
            break;
        case ShapeOp: {
            // Values 0 to 4 are cast to Shape.
            const auto shape = static_cast<Shape>(script_.Below(5));
            const int first = script_.Led();
            int last = script_.Led();
            // A flag decides whether the last LED goes through ConstrainedLast first.
            if (script_.Flag())
                last = ConstrainedLast(shape, first, last);
            const bool on = script_.Flag();
            Lay(QStringLiteral("Form"), WithShape(document_.Pattern(), shape, first, last, on));
            break;
        }
        case FillOp:
            Lay(QStringLiteral("Füllen"), Filled(document_.Pattern(), script_.Led()));
            break;
        case TransformOp:
            Transform();
            break;
        case SelectionOp:
            Selection();
            break;
        case FloatingPieceOp:
            // Moves the kept piece by -12 to 12 on left and -10 to 10 on top; the moves add up
            // across commands.
            if (piece_) {
                piece_->left += static_cast<int>(script_.Below(25)) - 12;
                piece_->top += static_cast<int>(script_.Below(21)) - 10;
                Lay(QStringLiteral("Einfügen"),
                    WithRegion(document_.Pattern(), piece_->region, piece_->left, piece_->top));
            }
            break;
        // Without a kept piece, this command and the one above do nothing.
        case PieceOnFramesOp:
            if (piece_)
                document_.PastePieceOnFrames(piece_->region, piece_->left, piece_->top);
            break;
        case CreateLinesOp:
            document_.CreateLines();
            break;
        case ClearOp:
            document_.Clear();
            break;
        case PasteLinesOp:
            // Either well-formed lines built from a pattern, or up to 64 raw bytes.
            document_.Paste(script_.Flag() ? BuildProgramLines(script_.Pattern()) : script_.Text(64));
            break;
        case ShowFrameOp:
            document_.ShowFrame(Frame());
            break;
        case ChooseOp: {
            // Up to five chosen frames plus the current one, any of them possibly one past the
            // end.
            std::vector<std::size_t> frames(script_.Below(6));
            for (std::size_t& frame : frames)
                frame = Frame();
            document_.Choose(std::move(frames), Frame());
            break;
        }
        case NewFrameOp:
            document_.NewFrame();
            break;
        case DuplicateOp:
            document_.DuplicateFrame();
            break;
        case DeleteOp:
            document_.DeleteFrame();
            break;
        case MoveFrameOp:
            document_.MoveFrame(Frame());
            break;
        case ShiftOp:
            document_.ShiftFrames(script_.Flag() ? 1 : -1);
            break;
        case MoveToOp:
            document_.MoveFramesTo(Frame());
            break;
        case TypeDurationOp:
            TypeDuration();
            break;
        case AllDurationsOp:
            document_.SetAllDurations(script_.Duration());
            break;
        case ReverseOp:
            document_.ReverseFrames();
            break;
        case PingPongOp:
            document_.PingPongFrames();
            break;
        case CutOp:
            // The clipboard is filled before the cut, from the choice the cut removes.
            frames_ = ChosenFrames(document_.Frames(), document_.Chosen());
            document_.CutFrames();
            break;
        case CopyOp:
            frames_ = ChosenFrames(document_.Frames(), document_.Chosen());
            break;
        case PasteFramesOp:
            if (!frames_.empty())
                document_.InsertFrames(QStringLiteral("Bilder einfügen"), frames_);
            break;
        case MotionOp: {
            const auto direction = static_cast<ShiftDirection>(script_.Below(4));
            const auto way = static_cast<MotionWay>(script_.Below(2));
            document_.InsertFrames(QStringLiteral("Bewegen"),
                                   MotionFrames(document_.Pattern(), direction, way, script_.Duration()));
            break;
        }
        case ScrollingTextOp:
            ScrollText();
            break;
        case PicturesOp: {
            // One to six frames of script patterns and durations.
            std::vector<SequenceFrame> frames(script_.Below(6) + 1);
            for (SequenceFrame& frame : frames)
                frame = {script_.Pattern(), script_.Duration()};
            document_.InsertFrames(QStringLiteral("Bilder importieren"), frames);
            break;
        }
        case ManyFramesOp: {
            // Up to SequenceMaxFrames copies of one pattern at the shortest duration, pushing the
            // total toward or past the limit.
            const std::vector<SequenceFrame> frames(script_.Below(SequenceMaxFrames + 1),
                                                    SequenceFrame{script_.Pattern(), FrameMinDurationMs});
            document_.InsertFrames(QStringLiteral("Bilder einfügen"), frames);
            break;
        }
        case TypeExportLineOp:
            TypeExportLine();
            break;
        case TemplateOp:
            Template();
            break;
        case NewSequenceOp:
            document_.NewSequence();
            break;
        case UndoOp:
            document_.Steps().undo();
            break;
        case RedoOp:
            document_.Steps().redo();
            break;
        default:
            break;
        }
    }

    void Transform()
    {
        const LedPattern& pattern = document_.Pattern();
        // Seven cases, the last taking every remaining value; both mirrors share one step name.
        switch (script_.Below(7)) {
        case 0:
            Lay(QStringLiteral("Umkehren"), Inverted(pattern));
            break;
        case 1:
            Lay(QStringLiteral("Alle einschalten"), AllLit());
            break;
        case 2:
            Lay(QStringLiteral("Verschieben"), Shifted(pattern, static_cast<ShiftDirection>(script_.Below(4))));
            break;
        case 3:
            Lay(QStringLiteral("Spiegeln"), MirroredLeftRight(pattern));
            break;
        case 4:
            Lay(QStringLiteral("Spiegeln"), MirroredTopBottom(pattern));
            break;
        case 5: {
            // Columns are numbered from 1 and rows from 0, as each helper is given them here.
            const int column = static_cast<int>(script_.Below(ColumnCount)) + 1;
            Lay(QStringLiteral("Spalte"), WithColumn(pattern, column, script_.Flag()));
            break;
        }
        default: {
            const int row = static_cast<int>(script_.Below(RowCount));
            Lay(QStringLiteral("Zeile"), WithRow(pattern, row, script_.Flag()));
            break;
        }
        }
    }

    // A box selected, then copied, cut, switched off or edited within.
    void Selection()
    {
        const BoardBox box = script_.Box();
        const LedPattern& pattern = document_.Pattern();
        // Each edit maps a region to a region; the three values before them copy, cut or switch
        // off the box.
        static constexpr Region (*edits[])(const Region&) = {
            RegionInverted,       RegionLit,         RegionDark,
            RegionShiftedLeft,    RegionShiftedRight, RegionShiftedUp,
            RegionShiftedDown,    RegionMirroredLeftRight, RegionMirroredTopBottom,
        };
        const std::size_t what = script_.Below(3 + std::size(edits));
        // 0 copies the box into piece_, 1 also switches it off as a cut, 2 only switches it off,
        // and 3 onward apply edits[what - 3]: what 5 gives RegionDark.
        if (what < 2) {
            piece_ = PlacedRegion{RegionOf(pattern, box), box.left, box.top};
            if (what == 1)
                Lay(QStringLiteral("Ausschneiden"), WithBoxSwitched(pattern, box, false));
        } else if (what == 2) {
            Lay(QStringLiteral("Auswahl ausschalten"), WithBoxSwitched(pattern, box, false));
        } else {
            Lay(QStringLiteral("Auswahl"), EditedWithin(pattern, box, edits[what - 3]));
        }
    }

    // Digits typed into the duration, each value the field takes given on,
    // or its arrow held.
    void TypeDuration()
    {
        // Each prefix of the digits is sent when it lies within the frame limits: 250 tries 2, 25
        // and 250.
        if (script_.Flag()) {
            const std::string digits = std::to_string(script_.Duration());
            for (std::size_t typed = 1; typed <= digits.size(); ++typed) {
                const int value = std::stoi(digits.substr(0, typed));
                if (value >= FrameMinDurationMs && value <= FrameMaxDurationMs)
                    document_.SetDuration(value);
            }
        } else {
            const int step = script_.Flag() ? 10 : -10;
            // Holding the arrow steps the current frame's duration by 10, one to 16 times, each
            // value clamped and sent.
            int value = document_.Frames().frames[document_.Current()].durationMs;
            for (std::size_t held = script_.Below(16) + 1; held > 0; --held) {
                value = ClampedDurationMs(value + step);
                document_.SetDuration(value);
            }
        }
    }

    // Keys typed into the export line: a character added or the last one
    // taken back, the field showing the line the sequence keeps.
    void TypeExportLine()
    {
        for (std::size_t keys = script_.Below(12) + 1; keys > 0; --keys) {
            // Reading the line back before each key lets whatever the document kept be what the
            // next key extends.
            std::string line = document_.Frames().exportLine;
            const unsigned key = script_.Byte();
            // Byte 8 (backspace) removes the last character; every other byte, line ends included,
            // is appended.
            if (key == 0x08) {
                if (!line.empty())
                    line.pop_back();
            } else {
                line.push_back(static_cast<char>(key));
            }
            document_.SetExportLine(line);
        }
    }

    void Template()
    {
        // Clears the template, makes one from up to 32 script bytes taken as an export line, or
        // assembles beginning, frame and end blocks of up to two lines of up to 24 bytes each.
        switch (script_.Below(3)) {
        case 0:
            document_.SetExportTemplate(std::nullopt);
            break;
        case 1:
            document_.SetExportTemplate(TemplateOfExportLine(script_.Text(32)));
            break;
        default: {
            ExportTemplate exportTemplate;
            for (auto* block : {&exportTemplate.beginning, &exportTemplate.frame, &exportTemplate.end})
                for (std::size_t lines = script_.Below(3); lines > 0; --lines)
                    block->push_back(script_.Text(24));
            document_.SetExportTemplate(exportTemplate);
            break;
        }
        }
    }

    void ScrollText()
    {
        TextBitmap text;
        // A bitmap 1 to 24 wide and 1 to 12 high, its baseline at the bottom, filled eight pixels
        // per byte.
        text.width = static_cast<int>(script_.Below(24)) + 1;
        text.height = static_cast<int>(script_.Below(12)) + 1;
        text.baseline = text.height;
        text.pixels.resize(static_cast<std::size_t>(text.width * text.height));
        for (std::size_t pixel = 0; pixel < text.pixels.size(); pixel += 8) {
            const unsigned bits = script_.Byte();
            for (std::size_t bit = 0; bit < 8 && pixel + bit < text.pixels.size(); ++bit)
                text.pixels[pixel + bit] = ((bits >> bit) & 1u) != 0;
        }
        // The top row is either centred for the height or any row from 0 to 9.
        const int topRow = script_.Flag() ? CentredTopRow(text.height) : static_cast<int>(script_.Below(10));
        document_.InsertFrames(QStringLiteral("Laufschrift einfügen"),
                               ScrollingText(text, topRow, script_.Duration()));
    }

    Script script_;
    PatternDocument document_;
    // The frames copied or cut, and the piece copied or cut from a selection.
    std::vector<SequenceFrame> frames_;
    std::optional<PlacedRegion> piece_;
    // Set by the indexChanged connection and cleared by Run before each command.
    bool moved_ = false;
};

} // namespace

// A fresh Runner, and with it a fresh document, for each input.
std::string CheckDocumentScript(std::string_view bytes)
{
    return Runner(bytes).Run();
}
