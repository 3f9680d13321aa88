#pragma once

#include <QObject>
#include <QString>

#include <functional>

class FailureReport;
class PatternDialog;
class PatternDocument;
class QLineEdit;

// Saving and loading patterns and sequences through the file dialog, and
// the question before closing: what the user chooses goes to the document,
// and what fails is reported. The dialogs start in the folder typed into the folder field
// (Text2) when it names one; a folder typed there since the last save or
// load also wins over the file the save dialog would propose.
class FileCommands : public QObject {
    Q_OBJECT

public:
    // The document, dialog, report and field must outlive the commands.
    FileCommands(PatternDocument& document, PatternDialog& dialog, FailureReport& report, QLineEdit& folderField,
                 QObject* parent);

    // Whether the file was written.
    bool Save();
    // The byte list is emptied before the dialog opens, so a cancelled load
    // leaves it empty.
    void Load();
    // A pattern or a sequence file chosen in one dialog, opened as its
    // name's suffix says; a cancel changes nothing.
    void Open();
    // What a save before closing would write: the sequence through its
    // dialog when it is more than one frame's LEDs or came from a sequence
    // file, else the pattern. Whether the file was written.
    bool SaveAsClosingWould();
    // Loads `path` as a load does after its dialog, or as a sequence when
    // it names a sequence file (.LEDS).
    void LoadFile(const QString& path);
    // Whether the window may close: at once when nothing would be lost,
    // else as the user answers (saving first when asked to: the sequence
    // when it is more than one frame's LEDs, else the pattern).
    bool MayClose();

    // The sequence through the dialog for sequence files; whether it was
    // written.
    bool SaveSequence();
    void LoadSequence();
    // The frames of a sequence file chosen in its dialog, after the
    // current frame ("Folge einfügen…").
    void InsertSequence();
    // Pattern files chosen together, inserted as frames in the order of
    // their names.
    void InsertPatternFiles();

signals:
    // A sequence file was read, so that its frames are shown.
    void SequenceOpened();

private:
    using Choose = std::function<QString(const QString& folder, const QString& proposedFile)>;
    using Write = std::function<QString(const QString& path)>;

    QString StartFolder() const;
    // Through the save dialog `choose` opens, proposing `lastFile`: the name
    // chosen, completed with `suffix`, is written by `write`, which gives
    // the failure or an empty text. Whether the file was written.
    bool SaveThrough(const QString& lastFile, const Choose& choose, const char* suffix, const Write& write);

    PatternDocument& document_;
    PatternDialog& dialog_;
    FailureReport& report_;
    QLineEdit& folderField_;
    bool folderTyped_ = false;
};
