#pragma once

#include "ExportFormats.h"
#include "ExportTemplate.h"
#include "export/NamedTemplates.h"

#include <QDialog>

#include <optional>
#include <stop_token>
#include <string>

class FailureReport;
class PatternDialog;
class PatternDocument;
class QCheckBox;
class QComboBox;
template <typename T>
class QFutureWatcher;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// "Exportieren": the export of the sequence or of its current frame, in a
// built-in format or through a template, with a live preview. Its controls,
// by objectName:
//   ExportFormat      the built-in formats, "Vorlage der Folge" and the kept templates
//   ExportRange       "aktuelles Bild" or "ganze Folge"
//   ExportCompact     "kompakt": the C and Arduino forms with each distinct frame once
//   BoardBytes        the bytes the C or Arduino form's data takes on the board,
//                     "43 Bilder: 1 118 Byte"; hidden for the other forms
//   TemplateBeginning, TemplateFrame, TemplateEnd   the template's blocks, while a template is chosen
//   TemplateFault     what is wrong with the template, with block, line and column
//   TemplateReadBack  why the text of a sound template cannot be read back, if so
//   TakeTemplate      "Für die Folge übernehmen": the template becomes the sequence's own, one undo step
//   TemplateName, KeepTemplate   "Vorlage merken": kept under the name across runs
//   ExportPreview     the start of the text as it would be copied or saved:
//                     its first 1 000 lines, made off the window's thread
//   CopyExport        "Kopieren"
//   SaveExport        "Speichern…", through the dialog seam, atomic as every save
//   CloseExport       "Schließen"
// The preview follows every change of the document. It is made on the
// thread of PreviewThreads, so that neither the board nor the dialog waits
// for it; a
// newer preview leaves the older unfinished and unseen. "Kopieren" and
// "Speichern…" write the whole export, within ExportMaxBytes.
class ExportDialog : public QDialog {
    Q_OBJECT

public:
    ExportDialog(PatternDocument& document, PatternDialog& dialog, FailureReport& report, QWidget* parent);
    ~ExportDialog() override;

private:
    // Item data of ExportFormat past the built-in formats.
    static constexpr int SequenceTemplate = 100;
    static constexpr int FirstNamed = 200;

    void BuildControls();
    void FillFormats(int selected);
    void FormatChosen();
    std::optional<ExportTemplate> TemplateInFields() const;
    // Whether the C or Arduino form is written compact.
    bool Compact() const;
    // The size line, for the frames the range chooses; the compact one
    // comes with the preview, as finding the distinct frames of 10 000
    // would hold up the window at each change.
    void ShowBoardBytes();
    void ShowTemplate(const ExportTemplate& exportTemplate);
    void Refresh();
    // The frames the range chooses.
    Sequence Exported() const;
    void MakePreview(Sequence exported, std::optional<ExportTemplate> exportTemplate);
    void StopPreview();
    // The whole export, or nothing when it is refused; then the report has
    // said why.
    std::optional<std::string> WholeExport();
    // The preview written again once the change has been told in full.
    void DocumentChangedSoon();
    void DocumentChanged();
    void TakeTemplate();
    void KeepTemplate();
    void Copy();
    void Save();
    QString ProposedFile() const;

    PatternDocument& document_;
    PatternDialog& dialog_;
    FailureReport& report_;
    NamedTemplates named_;
    // The sequence's template as the fields last showed it, so that an undo
    // of it shows there too unless the user changed the fields since.
    ExportTemplate sequenceTemplateShown_;
    std::stop_source previewStop_;
    // What the preview's thread makes: the start of the export and, for a
    // compact header, the size line.
    struct PreviewMade {
        QString text;
        QString boardBytes;
    };
    QFutureWatcher<PreviewMade>* previewWatcher_ = nullptr;  // of the newest preview
    QString previewShown_;  // as made, its line ends CR LF
    bool documentChanged_ = false;  // since the export was last written

    QComboBox* format_ = nullptr;
    QComboBox* range_ = nullptr;
    QCheckBox* compact_ = nullptr;
    QLabel* boardBytes_ = nullptr;
    QWidget* templateArea_ = nullptr;
    QPlainTextEdit* beginning_ = nullptr;
    QPlainTextEdit* frame_ = nullptr;
    QPlainTextEdit* end_ = nullptr;
    QLabel* fault_ = nullptr;
    QLabel* readBack_ = nullptr;
    QPushButton* take_ = nullptr;
    QLineEdit* name_ = nullptr;
    QPushButton* keep_ = nullptr;
    QPlainTextEdit* preview_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
};
