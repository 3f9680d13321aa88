#include "Form1.h"

#include "BoardPicture.h"
#include "CaptionButton.h"
#include "Colours.h"
#include "Encoding.h"
#include "FailureReport.h"
#include "Indicator.h"
#include "IndicatorAccessibility.h"
#include "Layout.h"
#include "LedGrid.h"
#include "LedStroke.h"
#include "LedToggle.h"
#include "LinesClipboard.h"
#include "ParseProgramLines.h"
#include "PatternCommands.h"
#include "PatternEdits.h"
#include "PatternMenu.h"
#include "PatternDialog.h"
#include "PatternFile.h"
#include "PathLabel.h"
#include "PatternDrop.h"
#include "PatternFolder.h"
#include "ProgramLines.h"
#include "ProgramLinesPanel.h"
#include "SaveTarget.h"
#include "WindowFonts.h"
#include "WindowPalette.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>
#include <QTimer>

#include <string>

namespace {

// Sets a fixed control's name, place, font and text at start from the
// layout table.
template <typename Control>
Control* Place(Control* control, std::string_view name)
{
    const FixedControl& row = FixedControlNamed(name);
    control->setObjectName(Utf8(row.name));
    control->setGeometry(ToPixels(row.twips));
    control->setFont(Fonts().For(row.font));
    const QString text = Utf8(row.textAtStart);
    if constexpr (requires { control->setText(text); })
        control->setText(text);
    if (!row.accessibleName.empty())
        control->setAccessibleName(Utf8(row.accessibleName));
    if (!row.toolTip.empty())
        control->setToolTip(Utf8(row.toolTip));
    return control;
}

// Runs `run` on any of `keys` while the window is active, unless the
// focused text field takes the key as its own.
template <typename Run>
void OnKeys(QWidget* window, std::initializer_list<QKeyCombination> keys, Run run)
{
    auto* shortcut = new QShortcut(window);
    shortcut->setKeys(QList<QKeySequence>(keys.begin(), keys.end()));
    QObject::connect(shortcut, &QShortcut::activated, window, run);
}

QString ShownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

Form1::Form1(PatternDialog& dialog, FailureReport& report, QWidget* parent)
    : QWidget(parent), dialog_(dialog), report_(report)
{
    // Before any control exists: a control's accessible interface is made
    // once, the first time a screen reader or a change asks for it.
    InstallIndicatorAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(ToPixels(ClientAreaTwips).size());
    setFont(Fonts().standard);
    setPalette(WindowPalette());
    // The background is painted by paintEvent, in the window's own grey.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    BuildControls();
    ConnectCommands();
    ConnectEditing();
}

void Form1::BuildControls()
{
    label3_ = Place(new QLabel(this), "Label3");
    label1_ = Place(new QLabel(this), "Label1");
    for (QLabel* label : {label3_, label1_})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Stacked from the bottom: the picture, which paints the indicators over
    // itself, and the program lines above it. The toggles stand in one holder
    // of their grid's size, so the window itself has a dozen children, not 120.
    image1_ = Place(new BoardPicture(this), "Image1");
    for (int led = 1; led <= LedCount; ++led) {
        Indicator* indicator = new Indicator(led, ToPixels(IndicatorTwips(led)).translated(-image1_->pos()), image1_);
        indicator->setObjectName(QStringLiteral("Shape%1").arg(led));
        indicators_[led - 1] = indicator;
    }
    text3_ = Place(new ProgramLinesPanel(this), "Text3");
    text3_->hide();

    ledGrid_ = new LedGrid(this);

    command2_ = Place(new CaptionButton(this), "Command2");
    check121_ = Place(new CaptionButton(this), "Check121");
    check121_->setCheckable(true);
    command1_ = Place(new CaptionButton(this), "Command1");
    command6_ = Place(new CaptionButton(this), "Command6");
    command7_ = Place(new CaptionButton(this), "Command7");
    text2_ = Place(new QLineEdit(this), "Text2");
    text2_->setAcceptDrops(false);
    label2_ = Place(new PathLabel(this), "Label2");
    text2_->setText(PatternFolderText());
    label2_->SetPath(PatternFolderText());
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Tab stops at the grid once, on the LED the keyboard was on last, then
    // goes through the commands in the order of use, then the text fields.
    const std::array<QWidget*, 8> afterTheGrid{ledGrid_->Toggle(LedCount), command1_, check121_, command6_,
                                                command7_,        command2_, text2_,    text3_};
    for (std::size_t at = 1; at < afterTheGrid.size(); ++at)
        setTabOrder(afterTheGrid[at - 1], afterTheGrid[at]);
}

void Form1::ConnectCommands()
{
    for (int led = 1; led <= LedCount; ++led)
        connect(ledGrid_->Toggle(led), &QAbstractButton::toggled, indicators_[led - 1], &Indicator::SetLit);
    connect(check121_, &QAbstractButton::toggled, text3_, &QWidget::setVisible);
    connect(command1_, &QAbstractButton::clicked, this, &Form1::CreateProgramLines);
    connect(command2_, &QAbstractButton::clicked, this, &Form1::Clear);
    connect(command6_, &QAbstractButton::clicked, this, &Form1::SavePattern);
    connect(command7_, &QAbstractButton::clicked, this, &Form1::LoadPattern);

    OnKeys(this, {Qt::CTRL | Qt::Key_S}, [this] { command6_->click(); });
    OnKeys(this, {Qt::CTRL | Qt::Key_O}, [this] { command7_->click(); });
}

void Form1::ConnectEditing()
{
    edits_ = new PatternEdits([this](const LedPattern& pattern) { ledGrid_->SetPattern(pattern); }, this);
    new LedStroke(*ledGrid_,
                  [this](const LedPattern& before, const LedPattern& after, const QString& name) {
                      edits_->Apply(before, after, name);
                  },
                  this);
    // The mouse goes through the stroke; this is the keyboard's Space.
    for (int led = 1; led <= LedCount; ++led) {
        connect(ledGrid_->Toggle(led), &QAbstractButton::clicked, this, [this, led](bool on) {
            LedPattern before = ledGrid_->Pattern();
            before[led - 1] = !on;
            edits_->Apply(before, ledGrid_->Pattern(), SwitchStepName(led, on));
        });
    }
    menu_ = new PatternMenu(edits_->Steps(),
                            {[this](const QString& name, const PatternMenu::Edit& edit) { Edit(name, edit); },
                             [this] { CopyLines(); }, [this] { PasteLines(); }},
                            *this);

    QUndoStack& steps = edits_->Steps();
    OnKeys(this, {UndoKey}, [&steps] { steps.undo(); });
    OnKeys(this, {RedoKeys[0], RedoKeys[1]}, [&steps] { steps.redo(); });
    for (const PatternCommand& command : PatternCommands) {
        if (command.key.key() != Qt::Key_unknown)
            OnKeys(this, {command.key}, [this, &command] { Edit(Utf8(command.caption), command.edit); });
    }
    OnKeys(this, {CopyLinesKey}, [this] { CopyLines(); });
    OnKeys(this, {PasteLinesKey}, [this] { PasteLines(); });
    OnKeys(this, {CloseKey}, [this] { close(); });
}

void Form1::ShowProgramLines(const LedPattern& pattern)
{
    text3_->SetText(QString::fromStdString(BuildProgramLines(pattern)));
}

void Form1::CreateProgramLines()
{
    const LedPattern pattern = ledGrid_->Pattern();
    list1_ = EncodePattern(pattern).byteList;
    ShowProgramLines(pattern);
}

void Form1::Clear()
{
    list1_.clear();
    Edit(QStringLiteral("Programmzeilen und Muster löschen"), [](const LedPattern&) { return LedPattern{}; });
    check121_->setChecked(false);
    text3_->SetText(QStringLiteral(" "));
}

bool Form1::SavePattern()
{
    const QString chosen = dialog_.ChooseSavePath(DialogStartFolder(text2_->text()), currentFile_);
    if (chosen.isEmpty())
        return false;
    const SaveTarget target = SaveTargetFor(chosen);
    if (target.suffixAdded && QFileInfo::exists(target.path) && !dialog_.ConfirmReplace(target.path))
        return false;

    // The file holds what the toggles show: when the byte list no longer
    // describes them, the lines are created first. Applied only once the
    // file is written, so that a failed save changes nothing.
    const LedPattern pattern = ledGrid_->Pattern();
    const bool recreate = DecodeByteList(list1_) != pattern;
    const ByteList written = recreate ? EncodePattern(pattern).byteList : list1_;
    const WriteOutcome outcome = WritePatternFile(target.path, written);
    if (!outcome.ok) {
        report_.ReportFailure(outcome.message);
        return false;
    }
    if (recreate) {
        list1_ = written;
        ShowProgramLines(pattern);
    }
    label2_->SetPath(ShownPath(target.path));
    currentFile_ = target.path;
    closeGuard_.Filed(pattern);
    return true;
}

void Form1::LoadPattern()
{
    // Emptied before the dialog, so a cancelled load leaves it empty.
    list1_.clear();
    const QString path = dialog_.ChooseOpenPath(DialogStartFolder(text2_->text()));
    if (!path.isEmpty())
        ReadPattern(path);
}

void Form1::LoadFile(const QString& path)
{
    list1_.clear();
    ReadPattern(path);
}

void Form1::ReadPattern(const QString& path)
{
    ReadOutcome outcome = ReadPatternFile(path);
    if (!outcome.ok) {
        report_.ReportFailure(outcome.message);
        return;
    }
    // The path is shown only once the file is read, so that a failed load
    // never names a file beside a pattern that did not come from it.
    label2_->SetPath(ShownPath(path));
    currentFile_ = path;
    list1_ = std::move(outcome.byteList);
    const LedPattern loaded = DecodeByteList(list1_);
    edits_->Apply(ledGrid_->Pattern(), loaded, QStringLiteral("Muster laden"));
    closeGuard_.Filed(loaded);
    // The lines come from the toggles, so bits that decoding ignored do not
    // appear; the byte list keeps the file's lines as read.
    ShowProgramLines(loaded);
}

void Form1::Edit(const QString& name, const std::function<LedPattern(const LedPattern&)>& edit)
{
    const LedPattern before = ledGrid_->Pattern();
    edits_->Apply(before, edit(before), name);
}

void Form1::CopyLines()
{
    CreateProgramLines();
    PutLinesOnClipboard(BuildProgramLines(ledGrid_->Pattern()));
}

void Form1::PasteLines()
{
    const ParsedProgramLines lines = ParseProgramLines(LinesFromClipboard());
    if (!lines.ok) {
        report_.ReportFailure(QString::fromStdString(lines.message));
        return;
    }
    Edit(QStringLiteral("Programmzeilen einfügen"),
         [&lines](const LedPattern& pattern) { return WithParsedColumns(pattern, lines); });
}

void Form1::closeEvent(QCloseEvent* event)
{
    if (closeGuard_.MayClose(ledGrid_->Pattern(), dialog_, [this] { return SavePattern(); }))
        event->accept();
    else
        event->ignore();
}

// The grid (a toggle or the grey between) and the board picture have the
// pattern's menu; a toggle adds its column and row.
void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* under = childAt(event->pos());
    auto* toggle = qobject_cast<LedToggle*>(under);
    if (toggle == nullptr && under != ledGrid_ && under != image1_) {
        event->ignore();
        return;
    }
    event->accept();
    menu_->Open(event->globalPos(), toggle == nullptr ? 0 : toggle->Led());
}

// The menu key and Shift+F10 open the menu of the focused toggle.
void Form1::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu
                         || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    auto* toggle = qobject_cast<LedToggle*>(focusWidget());
    if (!menuKey || toggle == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    menu_->Open(toggle->mapToGlobal(toggle->rect().center()), toggle->Led());
}

void Form1::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), Colours::WindowBackground);
}

void Form1::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptPatternDrop(*event);
}

void Form1::dropEvent(QDropEvent* event)
{
    const QString path = AcceptPatternDrop(*event);
    if (path.isEmpty())
        return;
    // Loaded once the drop has returned: a failure's message box must not
    // hold up the program the file came from.
    QTimer::singleShot(0, this, [this, path] { LoadFile(path); });
}
