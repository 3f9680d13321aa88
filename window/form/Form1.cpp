#include "form/Form1.h"

#include "actions/LinesClipboard.h"
#include "actions/PatternActions.h"
#include "actions/PatternMenu.h"
#include "board/BoardPicture.h"
#include "board/IndicatorAccessibility.h"
#include "draw/DrawingInput.h"
#include "draw/LedStroke.h"
#include "export/ExportCommand.h"
#include "files/FailureReport.h"
#include "files/FileCommands.h"
#include "files/PatternDialog.h"
#include "files/PatternDrop.h"
#include "files/PatternFolder.h"
#include "files/ProgramCommand.h"
#include "form/CaptionButton.h"
#include "form/KeyboardBack.h"
#include "form/PaneCycle.h"
#include "form/PathLabel.h"
#include "form/ProgramLinesPanel.h"
#include "form/StatusLine.h"
#include "form/WindowIcon.h"
#include "grid/LedGrid.h"
#include "grid/LedToggle.h"
#include "grid/LedToggleAccessibility.h"
#include "look/Colours.h"
#include "look/Layout.h"
#include "look/WindowFonts.h"
#include "look/WindowLook.h"
#include "look/WindowPalette.h"
#include "pictures/DocumentPictureTargets.h"
#include "pictures/PictureCommands.h"
#include "ProgramLines.h"
#include "sequence/FrameActions.h"
#include "sequence/SequenceActions.h"
#include "zoom/WindowZoom.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDir>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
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

} // namespace

Form1::Form1(PatternDialog& dialog, FailureReport& report, QWidget* parent)
    : Form1(dialog, report, nullptr, parent)
{
}

Form1::Form1(PatternDialog& dialog, FailureReport& report, PlayClock& clock, QWidget* parent)
    : Form1(dialog, report, &clock, parent)
{
}

Form1::Form1(PatternDialog& dialog, FailureReport& report, PlayClock* clock, QWidget* parent)
    : QWidget(parent), report_(report)
{
    // Before any control exists: a control's accessible interface is made
    // once, the first time a screen reader or a change asks for it.
    InstallIndicatorAccessibility();
    InstallLedToggleAccessibility();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFixedSize(ToPixels(ClientAreaTwips).size());
    setFont(Fonts().standard);
    setPalette(WindowPalette());
    new WindowLook(this);
    new KeyboardBack(*this);
    // The background is painted by paintEvent, in the window's own grey.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
    // Before the window is shown, where Qt puts an icon given on the command
    // line (-qwindowicon) in its place.
    setWindowIcon(ZelvanIcon());
    BuildControls();
    files_ = new FileCommands(document_, dialog, report, *folderField_, *this);
    status_ = new StatusLine(document_, *files_);
    ConnectDocument();
    ConnectCommands(dialog, clock);
}

// The sequence's controls go before the document they show.
Form1::~Form1()
{
    delete sequence_;
    // Only where no main window took the line.
    if (status_->parent() == nullptr)
        delete status_;
}

void Form1::BuildControls()
{
    heading_ = Place(new QLabel(this), "Label3");
    pictureHeading_ = Place(new QLabel(this), "Label1");
    for (QLabel* label : {heading_, pictureHeading_})
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Stacked from the bottom: the picture, which paints the indicators over
    // itself, and the program lines above it. The grid paints its toggles
    // itself, so the window has a dozen children, not 120.
    boardPicture_ = Place(new BoardPicture(this), "Image1");
    boardPicture_->PlaceIndicators();
    linesPanel_ = Place(new ProgramLinesPanel(this), "Text3");
    linesPanel_->hide();

    ledGrid_ = new LedGrid(this);

    clearButton_ = Place(new CaptionButton(this), "Command2");
    showLinesButton_ = Place(new CaptionButton(this), "Check121");
    showLinesButton_->setCheckable(true);
    createLinesButton_ = Place(new CaptionButton(this), "Command1");
    saveButton_ = Place(new CaptionButton(this), "Command6");
    loadButton_ = Place(new CaptionButton(this), "Command7");
    folderField_ = Place(new QLineEdit(this), "Text2");
    folderField_->setAcceptDrops(false);
    pathLabel_ = Place(new PathLabel(this), "Label2");
    folderField_->setText(PatternFolderText());
    pathLabel_->SetPath(PatternFolderText());
    pathLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Tab stops at the grid once, on the LED the keyboard was on last, then
    // goes as a person reads: the program lines when shown, then each row of
    // controls under the picture and the grid, left to right.
    const std::array<QWidget*, 8> afterTheGrid{ledGrid_,     linesPanel_, clearButton_, createLinesButton_,
                                                folderField_, showLinesButton_, saveButton_, loadButton_};
    for (std::size_t at = 1; at < afterTheGrid.size(); ++at)
        setTabOrder(afterTheGrid[at - 1], afterTheGrid[at]);
}

void Form1::ConnectDocument()
{
    connect(&document_, &PatternDocument::PatternChanged, ledGrid_, &LedGrid::SetPattern);
    connect(&document_, &PatternDocument::PatternChanged, boardPicture_, &BoardPicture::SetPattern);
    connect(&document_, &PatternDocument::LinesWritten, linesPanel_, &ProgramLinesPanel::SetText);
    connect(&document_, &PatternDocument::LinesCurrentChanged, linesPanel_, &ProgramLinesPanel::SetCurrent);
    connect(&document_, &PatternDocument::FileChanged, pathLabel_,
            [this](const QString& path) { pathLabel_->SetPath(QDir::toNativeSeparators(path)); });
    connect(files_, &FileCommands::FileUsed, pathLabel_,
            [this](const QString& path) { pathLabel_->SetPath(QDir::toNativeSeparators(path)); });
    connect(&document_, &PatternDocument::Noted, status_,
            [this](const QString& note) { status_->Note(note, StatusLine::ReadingTime); });
    connect(files_, &FileCommands::Noted, status_, [this](const QString& note) { status_->Note(note); });


    // The mouse goes through the stroke; an LED switched otherwise is the
    // keyboard's Space or a screen reader's press or toggle.
    connect(ledGrid_, &LedGrid::LedSwitched, &document_, &PatternDocument::SetLed);
    auto* stroke = new LedStroke(document_, this);
    stroke->Watch(
        *ledGrid_, [this](QPoint at) { return ledGrid_->LedAt(at); }, [this](int led) { ledGrid_->FocusLed(led); });
    stroke->Watch(
        *boardPicture_, [this](QPoint at) { return boardPicture_->LedAt(at); },
        [this](int) { boardPicture_->setFocus(Qt::MouseFocusReason); });
    // After the stroke, so that the other tools see the mouse first.
    drawing_ = new DrawingInput(document_, *ledGrid_, *boardPicture_, this);
    connect(files_, &FileCommands::WorkReplaced, drawing_, &DrawingInput::Forget);
}

void Form1::ConnectCommands(PatternDialog& dialog, PlayClock* clock)
{
    connect(showLinesButton_, &QAbstractButton::toggled, linesPanel_, &QWidget::setVisible);
    connect(createLinesButton_, &QAbstractButton::clicked, &document_, &PatternDocument::CreateLines);
    connect(clearButton_, &QAbstractButton::clicked, this, &Form1::Clear);
    connect(saveButton_, &QAbstractButton::clicked, files_, &FileCommands::Save);
    connect(loadButton_, &QAbstractButton::clicked, files_, &FileCommands::Load);

    // Quitting closes the window that holds this one, the main window.
    actions_ = AddPatternActions(*this, document_,
                                 {[this] { files_->Open(); }, [this] { files_->SaveIntoOpenFile(); },
                                  [this] { files_->SaveUnderNewName(); }, [this] { files_->Save(); }, [this] { CopyLines(); }, [this] { PasteLines(); },
                                  [this] { window()->close(); }, [this] { return drawing_->Selection(); }});
    draw_ = AddDrawActions(*this, *drawing_, {ledGrid_, boardPicture_}, [this] { PasteOnAllFrames(); });
    sequence_ = new SequenceActions(*this, document_, *files_, report_, actions_, *boardPicture_, clock);
    connect(sequence_, &SequenceActions::LinesCopied, status_, [this](std::size_t frames) {
        status_->Note(frames == 1 ? QStringLiteral("Programmzeilen von 1 Bild kopiert")
                                : QStringLiteral("Programmzeilen von %1 Bildern kopiert").arg(QLocale(QLocale::German).toString(static_cast<qulonglong>(frames))));
    });
    // F6 goes round the panes; also from the sequence's dock when it floats,
    // as Ctrl+Shift+S does.
    panes_ = new PaneCycle(*this, [this] {
        QList<QWidget*> panes{ledGrid_, boardPicture_};
        for (const char* name : {"FrameStrip", "Duration", "ExportLine"})
            if (auto* pane = SequenceDock()->findChild<QWidget*>(QString::fromLatin1(name)))
                panes.append(pane);
        return panes;
    });
    SequenceDock()->addActions({panes_->Next(), panes_->Previous(), actions_.saveAs});
    pictures_ = new PictureCommands(*this, DocumentPictureTargets(document_, *boardPicture_, *files_), dialog,
                                    report_);
    export_ = new ExportCommand(*this, document_, dialog, report_);
    intoProgram_ = new ProgramCommand(*this, document_, *files_, dialog, report_, [this](const QString& note) {
        status_->Note(note);
    });
    const QList<QAction*> more = QList<QAction*>{draw_.menu->menuAction()} + pictures_->Actions()
                                 + sequence_->MenuEntries();
    menu_ = new PatternMenu(actions_, more, document_, *this);
    help_ = AddHelpActions(*this);
    zoom_ = new WindowZoom(*this);
    connect(zoom_, &WindowZoom::Changed, this, &Form1::ShowAtZoom);
}

MenuEntries Form1::Menus() const
{
    // The picture commands in their order: text, picture, picture saved,
    // animation saved.
    const QList<QAction*> pictures = pictures_->Actions();
    QAction* writeText = pictures[0];
    QAction* importPicture = pictures[1];
    QAction* savePicture = pictures[2];
    QAction* saveAnimation = pictures[3];
    MenuEntries menus;
    menus.file = {actions_.open,
                  files_->RecentMenu()->menuAction(),
                  actions_.save,
                  actions_.saveAs,
                  actions_.savePattern,
                  sequence_->SaveSequenceAction(),
                  nullptr,
                  sequence_->InsertPatternFilesAction(),
                  importPicture,
                  nullptr,
                  savePicture,
                  saveAnimation,
                  export_->Action(),
                  intoProgram_->Action(),
                  nullptr,
                  actions_.quit};
    menus.edit = {actions_.undo, actions_.redo, nullptr};
    menus.edit += actions_.edits;
    menus.edit += {nullptr, actions_.copyLines, actions_.pasteLines, sequence_->CopyLinesAction()};
    menus.draw = draw_.tools;
    menus.draw += nullptr;
    menus.draw += draw_.states;
    menus.draw += {nullptr, draw_.selectAll, draw_.cut, draw_.switchOff, draw_.pasteOnAllFrames};
    const FrameActions& frames = sequence_->Frames();
    menus.sequence = {sequence_->ShowWindowAction(), nullptr};
    menus.sequence += frames.Commands();
    menus.sequence += nullptr;
    menus.sequence += sequence_->ChosenFrameActions();
    menus.sequence += {nullptr, sequence_->PlayAction(), frames.loop, frames.onionSkin, nullptr,
                       sequence_->NewSequenceAction(), sequence_->LoadSequenceAction()};
    menus.insert = {writeText, importPicture};
    menus.view = zoom_->MenuEntries();
    menus.view += {nullptr, panes_->Next(), panes_->Previous()};
    menus.help = {help_.keys, help_.about};
    return menus;
}

QDockWidget* Form1::SequenceDock() const
{
    return sequence_->Dock();
}

bool Form1::AgreeToClose()
{
    if (!files_->MayClose())
        return false;
    sequence_->HideWindow();
    return true;
}

// Places and fonts from the layout table times the zoom; the buttons, the
// grid and the picture draw their own look that much larger, and so does
// the sequence's dock.
void Form1::ShowAtZoom(int percent)
{
    const qreal zoom = percent / 100.0;
    const std::array<std::pair<QWidget*, std::string_view>, 5> texts{
        {{heading_, "Label3"}, {pictureHeading_, "Label1"}, {linesPanel_, "Text3"}, {folderField_, "Text2"},
         {pathLabel_, "Label2"}}};
    for (const auto& [control, name] : texts) {
        const FixedControl& row = FixedControlNamed(name);
        control->setGeometry(ToPixels(row.twips, zoom));
        control->setFont(ZoomedFont(Fonts().For(row.font), zoom));
    }
    const std::array<std::pair<CaptionButton*, std::string_view>, 5> buttons{
        {{clearButton_, "Command2"}, {showLinesButton_, "Check121"}, {createLinesButton_, "Command1"},
         {saveButton_, "Command6"}, {loadButton_, "Command7"}}};
    for (const auto& [button, name] : buttons) {
        button->setGeometry(ToPixels(FixedControlNamed(name).twips, zoom));
        button->SetZoom(zoom);
    }
    boardPicture_->SetZoom(zoom);
    ledGrid_->SetZoom(zoom);
    setFont(ZoomedFont(Fonts().standard, zoom));
    setFixedSize(ToPixels(ClientAreaTwips, zoom).size());
    sequence_->SetZoom(zoom);
}

void Form1::LoadFile(const QString& path)
{
    files_->LoadFile(path);
}

void Form1::Clear()
{
    document_.Clear();
    showLinesButton_->setChecked(false);
}

// With a selection of LEDs, the copy and the paste act on regions of LEDs.
void Form1::CopyLines()
{
    if (drawing_->CopySelection())
        return;
    document_.CreateLines();
    PutLinesOnClipboard(BuildProgramLines(document_.Pattern()));
    status_->Note(QStringLiteral("Programmzeilen kopiert"));
}

void Form1::PasteLines()
{
    if (drawing_->PasteRegion())
        return;
    const QString refusal = document_.Paste(LinesFromClipboard());
    if (!refusal.isEmpty())
        report_.ReportFailure(refusal);
}

void Form1::PasteOnAllFrames()
{
    QString refusal;
    if (drawing_->PastePieceOnFrames(refusal) && !refusal.isEmpty())
        report_.ReportFailure(refusal);
}

void Form1::closeEvent(QCloseEvent* event)
{
    event->setAccepted(AgreeToClose());
}

// The grid (a toggle or the grey between) and the board picture have the
// pattern's menu; the LED under the pointer adds its column and row. From
// the keyboard, which X sends to the grid as a context-menu event, it is
// the focused LED's.
void Form1::contextMenuEvent(QContextMenuEvent* event)
{
    QWidget* under = childAt(event->pos());
    if (under == ledGrid_ && event->reason() == QContextMenuEvent::Keyboard && ledGrid_->hasFocus()) {
        event->accept();
        OpenMenuOnFocusedLed();
        return;
    }
    int led = 0;
    if (under == ledGrid_)
        led = ledGrid_->LedAt(ledGrid_->mapFrom(this, event->pos()));
    else if (under == boardPicture_)
        led = boardPicture_->LedAt(boardPicture_->mapFrom(this, event->pos()));
    else {
        event->ignore();
        return;
    }
    event->accept();
    menu_->Open(event->globalPos(), led);
}

// The menu key and Shift+F10 open the menu of the focused toggle, where the
// platform does not send the menu key as a context-menu event.
void Form1::keyPressEvent(QKeyEvent* event)
{
    const bool menuKey = event->key() == Qt::Key_Menu
                         || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier);
    if (!menuKey || focusWidget() != ledGrid_) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    OpenMenuOnFocusedLed();
}

void Form1::OpenMenuOnFocusedLed()
{
    const int led = ledGrid_->FocusedLed();
    menu_->Open(ledGrid_->mapToGlobal(ledGrid_->Toggle(led)->Place().center()), led);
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
