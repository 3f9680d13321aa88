/*
 * Runs the non-modal export dialog. The format box holds the ExportFormat values, then
 * SequenceTemplate, then FirstNamed plus the index of each kept template, and the code treats any
 * value at or above SequenceTemplate as a template. Every change of a choice, a template field or
 * the document ends in Refresh, which checks the template, sets the buttons and the board-bytes
 * label, and starts a preview on a pool thread that shows only the start of the export. Document
 * signals are merged into one DocumentChanged on the next turn of the event loop. Copy and Save
 * write the whole export on this thread and report refusals and write errors through
 * FailureReport.
 */
#include "export/ExportDialog.h"

#include "BoardBytes.h"
#include "CompactExport.h"
#include "export/PreviewThreads.h"
#include "FileName.h"
#include "FileSave.h"
#include "files/FailureReport.h"
#include "files/PatternDialog.h"
#include "PatternDocument.h"
#include "TemplateExport.h"
#include "TemplateReadBack.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPromise>
#include <QPushButton>
#include <QThreadPool>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// In this order: Exported and ShowBoardBytes treat range index 0 as the current frame alone.
const QString CurrentFrame = QStringLiteral("aktuelles Bild");
const QString WholeSequence = QStringLiteral("ganze Folge");

// Takes pointer and length, so the size is kept and zero bytes do not end the text.
QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The leading :: picks the ExportFormat overload instead of this one.
bool IsBoardArray(int format)
{
    return ::IsBoardArray(static_cast<ExportFormat>(format));
}

// The compact checkbox only matters for board arrays; every other format ignores it.
std::string BuiltInExport(int format, bool compact, const Sequence& exported)
{
    if (compact && IsBoardArray(format))
        return CompactExportText(exported, format == static_cast<int>(ExportFormat::Arduino));
    return ExportText(static_cast<ExportFormat>(format), exported);
}

// The preview's longest text: laying out all of 10 000 frames at every
// change of an LED would hold up the window for a noticeable time, and a
// template's export may be far longer than anyone reads.
constexpr std::size_t PreviewMostLines = 1000;
// Whichever of the two limits is reached first cuts the preview.
constexpr std::size_t PreviewMostBytes = std::size_t{1024} * 1024;

// The start of the export as the preview shows it, with a note when more
// follows. Made on the preview's own thread.
QString PreviewOf(const Sequence& exported, const std::optional<ExportTemplate>& exportTemplate, int format,
                  bool compact, std::stop_token stop)
{
    // Only the template path gets the stop token; a built-in export is written whole and then cut
    // to its start.
    const ExportStart start =
        exportTemplate
            ? ExportStartWithTemplate(*exportTemplate, exported.frames, PreviewMostLines, PreviewMostBytes, stop)
            : StartOf(BuiltInExport(format, compact, exported), PreviewMostLines, PreviewMostBytes);
    const QString shown = FromUtf8(start.text);
    if (!start.cut)
        return shown;
    // Cut at exactly PreviewMostLines newlines, the note names the count in German digit grouping,
    // 1000 showing as "1.000"; any other cut means the byte limit ended it.
    if (static_cast<std::size_t>(std::count(start.text.begin(), start.text.end(), '\n')) == PreviewMostLines)
        return shown + QStringLiteral("… (nur die ersten %1 Zeilen)")
                           .arg(QLocale(QLocale::German).toString(static_cast<qulonglong>(PreviewMostLines)));
    return shown + QStringLiteral("\n… (nur der Anfang)");
}

QPlainTextEdit* TextField(const char* name, int lines, QWidget* parent)
{
    auto* field = new QPlainTextEdit(parent);
    field->setObjectName(QString::fromLatin1(name));
    field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves the focus instead of typing a tab character.
    field->setTabChangesFocus(true);
    // Fits `lines` lines, the frame on both sides and 8 px; with a line spacing of 16, 4 lines and
    // a 1 px frame: 64 + 2 + 8 = 74 px.
    field->setFixedHeight(field->fontMetrics().lineSpacing() * lines + 2 * field->frameWidth() + 8);
    return field;
}

QPushButton* Button(const char* name, const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    // So that no button becomes the default when focused and Return does not press it.
    button->setAutoDefault(false);
    return button;
}

// The file's suffix each format is read from.
QString SuffixOf(int format)
{
    // Only reached for built-in formats; ProposedFile gives templates ".txt" itself.
    switch (static_cast<ExportFormat>(format)) {
    case ExportFormat::CArray:
    case ExportFormat::Arduino:
        return QStringLiteral(".h");
    case ExportFormat::Python:
        return QStringLiteral(".py");
    case ExportFormat::Json:
        return QStringLiteral(".json");
    case ExportFormat::ProgramLines:
    case ExportFormat::ByteList:
        break;
    }
    return QStringLiteral(".txt");
}

} // namespace

// FillFormats blocks its signals and FormatChosen runs once by hand before anything is connected,
// so the dialog starts with one Refresh.
ExportDialog::ExportDialog(PatternDocument& document, PatternDialog& dialog, FailureReport& report, QWidget* parent)
    : QDialog(parent), document_(document), dialog_(dialog), report_(report)
{
    setObjectName(QStringLiteral("ExportDialog"));
    setWindowTitle(QStringLiteral("Exportieren"));
    BuildControls();
    // Program lines are preselected; FillFormats falls back to the first item if that value is
    // missing.
    FillFormats(static_cast<int>(ExportFormat::ProgramLines));
    FormatChosen();

    connect(format_, &QComboBox::currentIndexChanged, this, &ExportDialog::FormatChosen);
    connect(range_, &QComboBox::currentIndexChanged, this, &ExportDialog::Refresh);
    connect(compact_, &QCheckBox::toggled, this, &ExportDialog::Refresh);
    for (QPlainTextEdit* field : {beginning_, frame_, end_})
        connect(field, &QPlainTextEdit::textChanged, this, &ExportDialog::Refresh);
    // copy_ being enabled is Refresh's verdict that the template is sound, so typing a name while
    // it is faulty leaves Keep off.
    connect(name_, &QLineEdit::textChanged, this, [this] {
        keep_->setEnabled(copy_->isEnabled() && !name_->text().trimmed().isEmpty());
    });
    connect(take_, &QPushButton::clicked, this, &ExportDialog::TakeTemplate);
    connect(keep_, &QPushButton::clicked, this, &ExportDialog::KeepTemplate);
    connect(copy_, &QPushButton::clicked, this, &ExportDialog::Copy);
    connect(save_, &QPushButton::clicked, this, &ExportDialog::Save);
    // Every change of the document: a step of its history, an undo or redo,
    // the LEDs of a stroke as it goes, another frame shown. One change often
    // says so more than once; the export is written once for all of them.
    connect(&document_, &PatternDocument::PatternChanged, this, &ExportDialog::DocumentChangedSoon);
    connect(&document_, &PatternDocument::CurrentChanged, this, &ExportDialog::DocumentChangedSoon);
    connect(&document_.Steps(), &QUndoStack::indexChanged, this, &ExportDialog::DocumentChangedSoon);
}

// A preview still being made is left unfinished; closing waits for none.
ExportDialog::~ExportDialog()
{
    // The running task captures no pointer to the dialog, only its own copies and the shared
    // promise, so it may still finish after the dialog is gone.
    StopPreview();
}

void ExportDialog::BuildControls()
{
    format_ = new QComboBox(this);
    format_->setObjectName(QStringLiteral("ExportFormat"));
    range_ = new QComboBox(this);
    range_->setObjectName(QStringLiteral("ExportRange"));
    range_->addItems({CurrentFrame, WholeSequence});
    // The whole sequence is the default range.
    range_->setCurrentIndex(1);
    compact_ = new QCheckBox(QStringLiteral("k&ompakt"), this);
    compact_->setObjectName(QStringLiteral("ExportCompact"));
    compact_->setToolTip(QStringLiteral("Jedes verschiedene Bild nur einmal, dazu je Bild seine Nummer und Dauer"));
    boardBytes_ = new QLabel(this);
    boardBytes_->setObjectName(QStringLiteral("BoardBytes"));
    boardBytes_->setTextFormat(Qt::PlainText);

    templateArea_ = new QWidget(this);
    beginning_ = TextField("TemplateBeginning", 2, templateArea_);
    frame_ = TextField("TemplateFrame", 4, templateArea_);
    end_ = TextField("TemplateEnd", 2, templateArea_);
    fault_ = new QLabel(templateArea_);
    fault_->setObjectName(QStringLiteral("TemplateFault"));
    fault_->setWordWrap(true);
    fault_->setTextFormat(Qt::PlainText);
    readBack_ = new QLabel(templateArea_);
    readBack_->setObjectName(QStringLiteral("TemplateReadBack"));
    readBack_->setWordWrap(true);
    readBack_->setTextFormat(Qt::PlainText);
    take_ = Button("TakeTemplate", QStringLiteral("Für die Folge übernehmen"), templateArea_);
    name_ = new QLineEdit(templateArea_);
    name_->setObjectName(QStringLiteral("TemplateName"));
    name_->setPlaceholderText(QStringLiteral("Name der Vorlage"));
    keep_ = Button("KeepTemplate", QStringLiteral("Vorlage merken"), templateArea_);

    auto* templateLayout = new QFormLayout(templateArea_);
    templateLayout->setContentsMargins(0, 0, 0, 0);
    templateLayout->addRow(QStringLiteral("&Anfang:"), beginning_);
    templateLayout->addRow(QStringLiteral("&Je Bild:"), frame_);
    templateLayout->addRow(QStringLiteral("&Ende:"), end_);
    templateLayout->addRow(fault_);
    templateLayout->addRow(readBack_);
    auto* templateButtons = new QHBoxLayout;
    templateButtons->addWidget(take_);
    templateButtons->addStretch();
    templateButtons->addWidget(name_);
    templateButtons->addWidget(keep_);
    templateLayout->addRow(templateButtons);

    preview_ = TextField("ExportPreview", 16, this);
    // Wide enough for a frame of the C and JSON forms on one line.
    preview_->setMinimumWidth(preview_->fontMetrics().horizontalAdvance(QString(84, QLatin1Char('0'))));
    preview_->setReadOnly(true);
    preview_->setAccessibleName(QStringLiteral("Vorschau"));
    copy_ = Button("CopyExport", QStringLiteral("&Kopieren"), this);
    save_ = Button("SaveExport", QStringLiteral("&Speichern…"), this);
    QPushButton* close = Button("CloseExport", QStringLiteral("Schließen"), this);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* choices = new QFormLayout;
    choices->addRow(QStringLiteral("&Format:"), format_);
    // Beside the frames, so that the dialog is no taller than before: it
    // still fits above or below the window on a small screen.
    auto* frames = new QHBoxLayout;
    frames->addWidget(range_);
    // A gap as wide as two digits on either side of the checkbox.
    frames->addSpacing(compact_->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    frames->addWidget(compact_);
    frames->addSpacing(compact_->fontMetrics().horizontalAdvance(QStringLiteral("00")));
    frames->addWidget(boardBytes_);
    frames->addStretch();
    auto* framesLabel = new QLabel(QStringLiteral("&Bilder:"), this);
    framesLabel->setBuddy(range_);
    choices->addRow(framesLabel, frames);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy_);
    buttons->addWidget(save_);
    buttons->addStretch();
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choices);
    layout->addWidget(templateArea_);
    layout->addWidget(new QLabel(QStringLiteral("Vorschau:"), this));
    layout->addWidget(preview_);
    layout->addLayout(buttons);
}

void ExportDialog::FillFormats(int selected)
{
    // Blocked so that clearing and refilling emit no currentIndexChanged per item; callers run
    // FormatChosen themselves afterwards.
    const QSignalBlocker quiet(format_);
    format_->clear();
    for (const ExportFormatName& named : ExportFormatNames)
        format_->addItem(QString::fromUtf8(named.name.data(), static_cast<qsizetype>(named.name.size())),
                         static_cast<int>(named.format));
    format_->addItem(QStringLiteral("Vorlage der Folge"), SequenceTemplate);
    const QStringList names = named_.Names();
    for (qsizetype index = 0; index < names.size(); ++index)
        format_->addItem(QStringLiteral("Vorlage „%1“").arg(names[index]), FirstNamed + static_cast<int>(index));
    // findData gives -1 for a value no longer listed, and max turns that into the first item.
    format_->setCurrentIndex(std::max(0, format_->findData(selected)));
}

void ExportDialog::FormatChosen()
{
    const int format = format_->currentData().toInt();
    templateArea_->setVisible(format >= SequenceTemplate);
    compact_->setEnabled(IsBoardArray(format));
    if (format == SequenceTemplate) {
        // Remembered so that DocumentChanged can tell a change made in the fields from one made to
        // the sequence.
        sequenceTemplateShown_ = TemplateOf(document_.Frames());
        ShowTemplate(sequenceTemplateShown_);
    } else if (format >= FirstNamed) {
        // value() gives an empty name for an index out of range; if nothing is kept under the
        // name, the fields keep their text.
        const QString name = named_.Names().value(format - FirstNamed);
        if (const std::optional<ExportTemplate> kept = named_.Named(name))
            ShowTemplate(*kept);
        // The name field takes the template's name, so Keep stores under the same name again
        // unless it is edited.
        name_->setText(name);
    }
    // ShowTemplate blocked the fields' signals, so this is the one refresh for the new format.
    Refresh();
}

// For a built-in format there is no template, and callers use the built-in export.
std::optional<ExportTemplate> ExportDialog::TemplateInFields() const
{
    if (format_->currentData().toInt() < SequenceTemplate)
        return std::nullopt;
    return ExportTemplate{TemplateLines(beginning_->toPlainText().toStdString()),
                          TemplateLines(frame_->toPlainText().toStdString()),
                          TemplateLines(end_->toPlainText().toStdString())};
}

bool ExportDialog::Compact() const
{
    // The checkbox may stay checked while disabled; it counts only for a board array.
    return compact_->isChecked() && IsBoardArray(format_->currentData().toInt());
}

// The plain byte count is written here; the compact one needs the distinct frames, so the preview
// task computes it and the label keeps its old text until the task finishes.
void ExportDialog::ShowBoardBytes()
{
    const bool shown = IsBoardArray(format_->currentData().toInt());
    boardBytes_->setVisible(shown);
    if (!shown)
        boardBytes_->clear();
    else if (!Compact())
        boardBytes_->setText(
            FromUtf8(PlainBoardBytesText(range_->currentIndex() == 0 ? 1 : document_.Frames().frames.size())));
}

void ExportDialog::ShowTemplate(const ExportTemplate& exportTemplate)
{
    // Blocked so that setting three fields does not start three refreshes.
    const QSignalBlocker quietBeginning(beginning_);
    const QSignalBlocker quietFrame(frame_);
    const QSignalBlocker quietEnd(end_);
    beginning_->setPlainText(FromUtf8(TemplateText(exportTemplate.beginning)));
    frame_->setPlainText(FromUtf8(TemplateText(exportTemplate.frame)));
    end_->setPlainText(FromUtf8(TemplateText(exportTemplate.end)));
}

// The template widgets are updated only for template formats; with a built-in format `sound` stays
// true, so Copy and Save are always enabled.
void ExportDialog::Refresh()
{
    const Sequence& sequence = document_.Frames();
    const std::optional<ExportTemplate> exportTemplate = TemplateInFields();
    ShowBoardBytes();
    bool sound = true;
    if (exportTemplate) {
        const std::optional<TemplateFault> fault = TemplateFaultOf(*exportTemplate);
        sound = !fault;
        fault_->setText(sound ? QString() : FromUtf8(TemplateFaultText(*fault)));
        fault_->setVisible(!sound);
        const std::optional<std::string> note = sound ? ReadBackNote(*exportTemplate) : std::nullopt;
        readBack_->setText(note ? FromUtf8(*note) : QString());
        readBack_->setVisible(note.has_value());
        // Take is offered only when the fields differ from the template the sequence holds.
        take_->setEnabled(sound && sequence.exportTemplate != exportTemplate);
        keep_->setEnabled(sound && !name_->text().trimmed().isEmpty());
    }
    copy_->setEnabled(sound);
    save_->setEnabled(sound);
    // A faulty template shows no preview at all, and any running preview is abandoned.
    if (!sound) {
        StopPreview();
        previewShown_.clear();
        preview_->clear();
        return;
    }
    // Exported returns a copy, so the thread works on its own frames while the document changes.
    MakePreview(Exported(), exportTemplate);
}

Sequence ExportDialog::Exported() const
{
    const Sequence& sequence = document_.Frames();
    return range_->currentIndex() == 0 ? FrameAlone(sequence, document_.Current()) : sequence;
}

void ExportDialog::MakePreview(Sequence exported, std::optional<ExportTemplate> exportTemplate)
{
    StopPreview();
    auto* watcher = new QFutureWatcher<PreviewMade>(this);
    previewWatcher_ = watcher;
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Only the newest watcher shows its result; a task that found its stop already requested
        // adds none.
        if (watcher == previewWatcher_ && watcher->future().resultCount() > 0) {
            const PreviewMade made = watcher->result();
            if (!made.boardBytes.isEmpty())
                boardBytes_->setText(made.boardBytes);
            // Laid out again only when it shows something else: a change
            // past its first lines leaves it as it is.
            if (made.text != previewShown_) {
                previewShown_ = made.text;
                preview_->setPlainText(previewShown_);
            }
        }
        // Every watcher deletes itself after its finish, current or not.
        watcher->deleteLater();
        if (watcher == previewWatcher_)
            previewWatcher_ = nullptr;
    });
    // Shared between this function and the task, which fills and finishes it on the pool thread
    // while the watcher reports it here.
    auto promise = std::make_shared<QPromise<PreviewMade>>();
    watcher->setFuture(promise->future());
    promise->start();
    // Format, compact and the current stop token are read now on this thread; a later StopPreview
    // requests a stop on this token.
    PreviewThreads().start([promise, exported = std::move(exported), exportTemplate = std::move(exportTemplate),
                            format = format_->currentData().toInt(), compact = Compact(),
                            stop = previewStop_.get_token()] {
        if (!stop.stop_requested()) {
            PreviewMade made{PreviewOf(exported, exportTemplate, format, compact, stop), {}};
            if (compact)
                made.boardBytes = FromUtf8(CompactBoardBytesText(exported.frames.size(),
                                                                 DistinctFramesOf(exported.frames).words.size()));
            promise->addResult(std::move(made));
        }
        // Finished with or without a result, so the future completes and the watcher's finished is
        // emitted.
        promise->finish();
    });
}

void ExportDialog::StopPreview()
{
    // A stop_source stays stopped once stopped, so a fresh one gives the next task a token of its
    // own.
    previewStop_.request_stop();
    previewStop_ = std::stop_source();
    if (previewWatcher_ != nullptr) {
        // Disconnected so that a late finish of the abandoned task reaches no slot here.
        previewWatcher_->disconnect(this);
        previewWatcher_->deleteLater();
        previewWatcher_ = nullptr;
    }
}

// A pending document change is applied first, so a template changed by an undo and the frames
// exported are current; unlike the preview, this is the full export with no limits.
std::optional<std::string> ExportDialog::WholeExport()
{
    if (documentChanged_)
        DocumentChanged();
    const Sequence exported = Exported();
    if (const std::optional<ExportTemplate> exportTemplate = TemplateInFields()) {
        TemplateExport written = ExportWithTemplate(*exportTemplate, exported.frames);
        if (!written.ok) {
            report_.ReportFailure(FromUtf8(ExportRefusalText(written)));
            return std::nullopt;
        }
        return std::move(written.text);
    }
    return BuiltInExport(format_->currentData().toInt(), Compact(), exported);
}

void ExportDialog::DocumentChangedSoon()
{
    // One timer per burst: an undo that emits PatternChanged, CurrentChanged and indexChanged
    // schedules a single DocumentChanged.
    if (documentChanged_)
        return;
    documentChanged_ = true;
    QTimer::singleShot(0, this, [this] {
        // WholeExport may have run DocumentChanged already and cleared the flag, and then the
        // timer does nothing.
        if (documentChanged_)
            DocumentChanged();
    });
}

void ExportDialog::DocumentChanged()
{
    documentChanged_ = false;
    // The sequence's template, changed by an undo or redo, shows in the
    // fields unless the user has changed them since they showed it.
    if (format_->currentData().toInt() == SequenceTemplate) {
        const ExportTemplate now = TemplateOf(document_.Frames());
        // Replaced only when the fields still hold what was last shown, so the user's own edits
        // survive an undo.
        if (now != sequenceTemplateShown_ && TemplateInFields() == sequenceTemplateShown_) {
            sequenceTemplateShown_ = now;
            ShowTemplate(now);
        }
    }
    Refresh();
}

void ExportDialog::TakeTemplate()
{
    const std::optional<ExportTemplate> exportTemplate = TemplateInFields();
    if (!exportTemplate)
        return;
    // An empty text means the document took the template.
    if (const QString refusal = document_.SetExportTemplate(*exportTemplate); !refusal.isEmpty()) {
        report_.ReportFailure(refusal);
        return;
    }
    // Set before the document's change signals arrive, so DocumentChanged finds fields and
    // document equal and leaves the fields alone.
    sequenceTemplateShown_ = *exportTemplate;
    // Blocked so that FormatChosen does not reload fields that already hold the taken template;
    // Refresh then runs once.
    const QSignalBlocker quiet(format_);
    format_->setCurrentIndex(format_->findData(SequenceTemplate));
    Refresh();
}

void ExportDialog::KeepTemplate()
{
    const std::optional<ExportTemplate> exportTemplate = TemplateInFields();
    const QString name = name_->text().trimmed();
    if (!exportTemplate || name.isEmpty())
        return;
    named_.Keep(name, *exportTemplate);
    // The index is looked up after Keep has stored the name, and FormatChosen then reloads the
    // fields and name from the kept entry.
    FillFormats(FirstNamed + static_cast<int>(named_.Names().indexOf(name)));
    FormatChosen();
}

void ExportDialog::Copy()
{
    // The full export, not the cut text in the preview.
    if (const std::optional<std::string> text = WholeExport())
        QGuiApplication::clipboard()->setText(FromUtf8(*text));
}

QString ExportDialog::ProposedFile() const
{
    // The sequence's file wins over the pattern file; completeBaseName drops only the last suffix,
    // so "run.old.json" proposes "run.old.h" for a C array, and with no file at all the name is
    // "Export".
    const QString& file = document_.SequenceFile().isEmpty() ? document_.File() : document_.SequenceFile();
    const QString base = file.isEmpty() ? QStringLiteral("Export") : QFileInfo(file).completeBaseName();
    const int format = format_->currentData().toInt();
    return base + (format >= SequenceTemplate ? QStringLiteral(".txt") : SuffixOf(format));
}

void ExportDialog::Save()
{
    // Written before any path is asked for, so a refused template opens no file dialog.
    const std::optional<std::string> text = WholeExport();
    if (!text)
        return;
    const QString& file = document_.SequenceFile().isEmpty() ? document_.File() : document_.SequenceFile();
    // The file dialog starts in the folder of that file, or wherever an empty path leads it when
    // there is none.
    const QString path = dialog_.ChooseExportPath(file.isEmpty() ? QString() : QFileInfo(file).absolutePath(),
                                                  ProposedFile());
    if (path.isEmpty())
        return;
    // An empty reason means the bytes were written.
    const QString reason = WriteFileBytes(path, QByteArray::fromStdString(*text));
    if (!reason.isEmpty())
        report_.ReportFailure(
            QStringLiteral("Der Export %1 kann nicht geschrieben werden: %2").arg(QuotedFileName(path), reason));
}
