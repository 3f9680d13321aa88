#include "sequence/SequenceWindow.h"

#include "actions/ActionKeys.h"
#include "files/FailureReport.h"
#include "files/FileCommands.h"
#include "files/PatternDrop.h"
#include "FrameStripModel.h"
#include "look/WindowFonts.h"
#include "look/WindowPalette.h"
#include "PatternDocument.h"
#include "sequence/FrameCommands.h"
#include "sequence/FrameStrip.h"
#include "sequence/OnionSkin.h"
#include "sequence/StripChoice.h"
#include "SequencePlayer.h"

#include <QAction>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

SequenceWindow::SequenceWindow(PatternDocument& document, FileCommands& files, FailureReport& report,
                               const SharedSequenceActions& shared, SequencePlayer& player, OnionSkin& onionSkin,
                               const FrameCommands& frameCommands, QWidget* owner)
    : QWidget(owner, Qt::Window), document_(document), files_(files), report_(report)
{
    setObjectName(QStringLiteral("SequenceWindow"));
    setWindowTitle(QStringLiteral("Bildfolge"));
    setFont(Fonts().standard);
    setPalette(WindowPalette());
    setAutoFillBackground(true);
    setAcceptDrops(true);
    BuildControls(shared, player, onionSkin, frameCommands);

    connect(&document_, &PatternDocument::CurrentChanged, this, &SequenceWindow::FollowDocument);
    connect(&document_, &PatternDocument::ChosenChanged, this, &SequenceWindow::FollowDocument);
    FollowDocument();
}

// The fields lose the keyboard as they go: that is no edit.
SequenceWindow::~SequenceWindow()
{
    exportLine_->disconnect(this);
    duration_->disconnect(this);
}

QAction* SequenceWindow::AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                                   const std::function<void()>& run)
{
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    SetActionKeys(*action, keys);
    connect(action, &QAction::triggered, this, run);
    addAction(action);
    return action;
}

QWidget* SequenceWindow::ButtonFor(QAction* action)
{
    auto* button = new QToolButton(this);
    button->setObjectName(action->objectName());
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setDefaultAction(action);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

void SequenceWindow::BuildControls(const SharedSequenceActions& shared, SequencePlayer& player, OnionSkin& onionSkin,
                                   const FrameCommands& frameCommands)
{
    model_ = new FrameStripModel(document_, this);
    strip_ = new FrameStrip(*model_, this);
    // The frames chosen in the strip, by the mouse or the keys, are the
    // document's, and its current frame is shown.
    new StripChoice(*strip_, document_, this);
    frameCommands.AttachTo(*strip_);

    QAction* newFrame = AddAction("NewFrame", QStringLiteral("Neues Bild"), Keys({Qt::CTRL | Qt::Key_N}),
                                  [this] { Report(document_.NewFrame()); });
    QAction* duplicate = AddAction("DuplicateFrame", QStringLiteral("Bild duplizieren"), Keys({Qt::CTRL | Qt::Key_D}),
                                   [this] { Report(document_.DuplicateFrame()); });
    deleteFrame_ = AddAction("DeleteFrame", QStringLiteral("Bild löschen"), Keys({Qt::Key_Delete}),
                             [this] { Report(document_.DeleteFrame()); });
    moveLeft_ = AddAction("MoveFrameLeft", QStringLiteral("Bild nach links verschieben"),
                          Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Left}), [this] { MoveCurrentBy(-1); });
    moveRight_ = AddAction("MoveFrameRight", QStringLiteral("Bild nach rechts verschieben"),
                           Keys({Qt::CTRL | Qt::SHIFT | Qt::Key_Right}), [this] { MoveCurrentBy(1); });

    duration_ = new QSpinBox(this);
    duration_->setObjectName(QStringLiteral("Duration"));
    duration_->setRange(FrameMinDurationMs, FrameMaxDurationMs);
    duration_->setSuffix(QStringLiteral(" ms"));
    duration_->setSingleStep(10);
    duration_->setAccelerated(true);
    // A duration is taken as it is typed, so that a button pressed next
    // (which takes no focus) uses it; the run is one undo step.
    duration_->setToolTip(QStringLiteral("Dauer des Bildes"));
    connect(duration_, &QSpinBox::valueChanged, this, [this](int ms) { Report(document_.SetDuration(ms)); });
    auto* durationLabel = new QLabel(QStringLiteral("Dauer"), this);
    durationLabel->setBuddy(duration_);
    QAction* allDurations = AddAction("AllDurations", QStringLiteral("Dauer für alle Bilder"), {},
                                      [this] { Report(document_.SetAllDurations(duration_->value())); });

    auto* loop = new QCheckBox(QStringLiteral("Endlos"), this);
    loop->setObjectName(QStringLiteral("Loop"));
    loop->setChecked(player.IsLooping());
    connect(loop, &QCheckBox::toggled, &player, &SequencePlayer::SetLooping);
    auto* onion = new QCheckBox(QStringLiteral("Vorheriges Bild zeigen"), this);
    onion->setObjectName(QStringLiteral("OnionSkin"));
    onion->setToolTip(QStringLiteral("Die LEDs des Bildes davor auf dem Bild der Platine zeigen"));
    connect(onion, &QCheckBox::toggled, &onionSkin, &OnionSkin::SetShown);

    exportLine_ = new QLineEdit(this);
    exportLine_->setObjectName(QStringLiteral("ExportLine"));
    exportLine_->setToolTip(QStringLiteral("Programmzeile nach jedem Bild, auch dem letzten; {ms} steht für die Dauer des Bildes, "
                                           "{n} für seine Nummer"));
    auto* exportLabel = new QLabel(QStringLiteral("Zeile nach jedem Bild"), this);
    exportLabel->setBuddy(exportLine_);
    // Taken as it is typed, as the duration is.
    connect(exportLine_, &QLineEdit::textEdited, this, [this](const QString& line) {
        Report(document_.SetExportLine(line.toStdString()));
        // Refused, the field shows the line the sequence keeps.
        ShowExportLine();
    });

    // One action for each key in both windows.
    addActions({shared.undo, shared.redo, shared.play, shared.copyLines, shared.open, shared.save});

    // Tab goes as a person reads: the strip, then each row left to right.
    QList<QWidget*> readingOrder{strip_};
    const auto add = [&readingOrder](QHBoxLayout& row, QWidget* control, int stretch = 0) {
        row.addWidget(control, stretch);
        if (control->focusPolicy() & Qt::TabFocus)
            readingOrder.append(control);
    };

    auto* frames = new QHBoxLayout;
    for (QAction* action : {newFrame, duplicate, deleteFrame_, moveLeft_, moveRight_})
        add(*frames, ButtonFor(action));

    auto* bulk = new QHBoxLayout;
    for (QAction* action : frameCommands.Unkeyed())
        add(*bulk, ButtonFor(action));

    auto* timing = new QHBoxLayout;
    add(*timing, durationLabel);
    add(*timing, duration_);
    add(*timing, ButtonFor(allDurations));
    timing->addSpacing(12);
    add(*timing, ButtonFor(shared.play));
    add(*timing, loop);
    add(*timing, onion);

    auto* exporting = new QHBoxLayout;
    add(*exporting, exportLabel);
    add(*exporting, exportLine_, 1);
    add(*exporting, ButtonFor(shared.copyLines));

    auto* filing = new QHBoxLayout;
    for (QAction* action : {shared.saveSequence, shared.loadSequence, shared.newSequence, shared.insertPatternFiles})
        add(*filing, ButtonFor(action));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip_);
    for (QHBoxLayout* row : {frames, bulk, timing, exporting, filing})
        layout->addLayout(row);

    for (qsizetype at = 1; at < readingOrder.size(); ++at)
        setTabOrder(readingOrder[at - 1], readingOrder[at]);
}

void SequenceWindow::Report(const QString& refusal)
{
    if (!refusal.isEmpty())
        report_.ReportFailure(refusal);
}

void SequenceWindow::MoveCurrentBy(int step)
{
    Report(document_.ShiftFrames(step));
}

// The duration and the export line show the document's; the commands that
// cannot apply to the chosen frames are off.
void SequenceWindow::FollowDocument()
{
    const std::size_t current = document_.Current();
    const Sequence& sequence = document_.Frames();
    const FrameChoice& chosen = document_.Chosen();

    const QSignalBlocker quiet(duration_);
    duration_->setValue(sequence.frames[current].durationMs);
    ShowExportLine();

    deleteFrame_->setEnabled(sequence.frames.size() > 1);
    moveLeft_->setEnabled(chosen.frames.front() > 0);
    moveRight_->setEnabled(chosen.frames.back() + 1 < sequence.frames.size());
}

// Only when it differs, so that the line being typed keeps its cursor.
void SequenceWindow::ShowExportLine()
{
    const QString line = QString::fromStdString(document_.Frames().exportLine);
    if (exportLine_->text() != line)
        exportLine_->setText(line);
}

void SequenceWindow::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptPatternDrop(*event);
}

void SequenceWindow::dropEvent(QDropEvent* event)
{
    const QString path = AcceptPatternDrop(*event);
    if (path.isEmpty())
        return;
    // Loaded once the drop has returned, as on the main window.
    QTimer::singleShot(0, this, [this, path] { files_.LoadFile(path); });
}
