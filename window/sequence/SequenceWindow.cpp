#include "sequence/SequenceWindow.h"

#include "actions/WindowAction.h"
#include "files/FailureReport.h"
#include "files/FileCommands.h"
#include "files/PatternDrop.h"
#include "FrameStripModel.h"
#include "look/WindowFonts.h"
#include "look/WindowPalette.h"
#include "PatternDocument.h"
#include "sequence/FrameActions.h"
#include "sequence/FrameCommands.h"
#include "sequence/FrameStrip.h"
#include "sequence/StripChoice.h"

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
                               const SharedSequenceActions& shared, const FrameCommands& frameCommands,
                               QWidget* parent)
    : QWidget(parent), document_(document), files_(files), report_(report)
{
    setObjectName(QStringLiteral("SequenceWindow"));
    setFont(Fonts().standard);
    setPalette(WindowPalette());
    setAutoFillBackground(true);
    setAcceptDrops(true);
    BuildControls(shared, frameCommands);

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

// The strip first, so that it lays out its frames once, in the new font.
void SequenceWindow::SetZoom(qreal zoom)
{
    strip_->SetZoom(zoom);
    setFont(ZoomedFont(Fonts().standard, zoom));
}

QAction* SequenceWindow::AddAction(const char* name, const QString& text, const QList<QKeySequence>& keys,
                                   const std::function<void()>& run)
{
    QAction* action = AddWindowAction(*this, QString::fromLatin1(name), text, keys);
    connect(action, &QAction::triggered, this, run);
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

void SequenceWindow::BuildControls(const SharedSequenceActions& shared, const FrameCommands& frameCommands)
{
    model_ = new FrameStripModel(document_, this);
    strip_ = new FrameStrip(*model_, this);
    // The frames chosen in the strip, by the mouse or the keys, are the
    // document's, and its current frame is shown.
    new StripChoice(*strip_, document_, this);
    frameCommands.AttachTo(*strip_);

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

    QCheckBox* loop = CheckBoxFor(shared.frames->loop, "Loop");
    QCheckBox* onion = CheckBoxFor(shared.frames->onionSkin, "OnionSkin");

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

    // One action for each key in both windows; Delete is a frame's here.
    addActions({shared.undo, shared.redo, shared.play, shared.copyLines, shared.open, shared.save});
    addActions(shared.frames->Commands());

    // Tab goes as a person reads: the strip, then each row left to right.
    QList<QWidget*> readingOrder{strip_};
    const auto inOrder = [&readingOrder](QWidget* control) {
        if (control->focusPolicy() & Qt::TabFocus)
            readingOrder.append(control);
        return control;
    };
    const auto add = [&inOrder](QHBoxLayout& row, QWidget* control, int stretch = 0) {
        row.addWidget(inOrder(control), stretch);
    };

    // As wide as the board above: the commands stand in rows of a few.
    auto* frames = new QGridLayout;
    const QList<QAction*> commands = shared.frames->Commands();
    for (int at = 0; at < commands.size(); ++at)
        frames->addWidget(inOrder(ButtonFor(commands[at])), at / 3, at % 3);

    auto* bulk = new QHBoxLayout;
    for (QAction* action : frameCommands.Unkeyed())
        add(*bulk, ButtonFor(action));

    auto* timing = new QHBoxLayout;
    add(*timing, durationLabel);
    add(*timing, duration_);
    add(*timing, ButtonFor(allDurations));

    auto* playing = new QHBoxLayout;
    add(*playing, ButtonFor(shared.play));
    add(*playing, loop);
    add(*playing, onion);

    auto* exporting = new QHBoxLayout;
    add(*exporting, exportLabel);
    add(*exporting, exportLine_, 1);
    add(*exporting, ButtonFor(shared.copyLines));

    auto* filing = new QGridLayout;
    const QList<QAction*> files{shared.saveSequence, shared.loadSequence, shared.newSequence, shared.insertPatternFiles};
    for (int at = 0; at < files.size(); ++at)
        filing->addWidget(inOrder(ButtonFor(files[at])), at / 2, at % 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(strip_);
    layout->addLayout(frames);
    for (QHBoxLayout* row : {bulk, timing, playing, exporting})
        layout->addLayout(row);
    layout->addLayout(filing);

    for (qsizetype at = 1; at < readingOrder.size(); ++at)
        setTabOrder(readingOrder[at - 1], readingOrder[at]);
    setFocusProxy(strip_);
}

void SequenceWindow::Report(const QString& refusal)
{
    if (!refusal.isEmpty())
        report_.ReportFailure(refusal);
}

// A check box showing `action`'s state, which it sets when clicked.
QCheckBox* SequenceWindow::CheckBoxFor(QAction* action, const char* name)
{
    auto* box = new QCheckBox(action->text(), this);
    box->setObjectName(QString::fromLatin1(name));
    box->setToolTip(action->toolTip() == action->text() ? QString() : action->toolTip());
    box->setChecked(action->isChecked());
    connect(box, &QCheckBox::toggled, action, &QAction::setChecked);
    connect(action, &QAction::toggled, box, &QCheckBox::setChecked);
    return box;
}

// The duration and the export line show the document's.
void SequenceWindow::FollowDocument()
{
    const std::size_t current = document_.Current();
    const Sequence& sequence = document_.Frames();

    const QSignalBlocker quiet(duration_);
    duration_->setValue(sequence.frames[current].durationMs);
    ShowExportLine();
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
