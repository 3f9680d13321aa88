#pragma once

#include <QObject>
#include <QString>

#include <functional>

class FailureReport;
struct FileRead;
class PatternDialog;
class PatternDocument;
class QLineEdit;
class QMenu;
class QWidget;
class RecentFiles;

// Saving and loading patterns and sequences through the file dialog, and
// the question before closing or replacing the work: what the user chooses
// goes to the document, and what fails is reported. Every dialog starts in
// the folder of the file last saved or loaded, unless a folder was typed
// into the folder field (Text2) since: that one wins, also over the folder
// of the file the save dialog would propose; before any file, the folder
// the field names. The patterns and sequences opened or saved are kept
// across runs for "Zuletzt geöffnet" (RecentFiles).
class FileCommands : public QObject {
    Q_OBJECT

public:
    // The document, dialog, report and field must outlive the commands; the
    // menu of recent files belongs to `window`.
    FileCommands(PatternDocument& document, PatternDialog& dialog, FailureReport& report, QLineEdit& folderField,
                 QWidget& window);

    // Whether the file was written.
    bool Save();
    // The byte list is emptied before the dialog opens, so a cancelled load
    // leaves it empty.
    void Load();
    // A pattern, a sequence file, a program or an export chosen in one
    // dialog, opened as LoadFile opens it; a cancel changes nothing.
    void Open();
    // What a save before closing would write: the sequence through its
    // dialog when it is more than one frame's LEDs or came from a sequence
    // file, else the pattern. Whether the file was written.
    bool SaveAsClosingWould();
    // "Speichern" (Ctrl+S): what a save before closing would write, into
    // the file it came from or was last saved in, with no dialog and no
    // question; through the dialog while no file holds it yet. Whether the
    // file was written; a note says where.
    bool SaveIntoOpenFile();
    // "Speichern unter…" (Ctrl+Shift+S): as Ctrl+S would, always through
    // the dialog; a note says where.
    bool SaveUnderNewName();
    // Loads `path` as a load does after its dialog, or as a sequence when
    // it names a sequence file (.LEDS), or as the frames of a program or an
    // export when it holds one (FileReading.h), which then replace the
    // sequence as a sequence file does; first asks, as closing does, when
    // that would lose work no file holds.
    void LoadFile(const QString& path);
    // Whether the window may close: at once when nothing would be lost,
    // else as the user answers (saving first when asked to: the sequence
    // when it is more than one frame's LEDs, else the pattern).
    bool MayClose();

    // Where a file dialog starts now; for the picture dialogs too.
    QString StartFolder() const;
    // A file other than a pattern, sequence or program (a picture) was read or
    // written in `path`: the next dialog starts in its folder.
    void FolderUsed(const QString& path);
    // "Zuletzt geöffnet", filled as it opens.
    QMenu* RecentMenu() const;

    // The sequence through the dialog for sequence files; whether it was
    // written.
    bool SaveSequence();
    void LoadSequence();
    // The frames of a sequence file chosen in its dialog, after the
    // current frame ("Folge einfügen…").
    void InsertSequence();
    // One empty frame, after the question when the sequence would be lost.
    void NewSequence();
    // Pattern files chosen together, inserted as frames in the order of
    // their names.
    void InsertPatternFiles();

signals:
    // A sequence file was read, so that its frames are shown.
    void SequenceOpened();
    // Another file is on screen, or a new sequence begun: what marked the
    // work before has no place on it.
    void WorkReplaced();
    // A pattern or a sequence file was saved or loaded at `path`.
    void FileUsed(const QString& path);
    // A note that goes by itself, for the window's status line.
    void Noted(const QString& note);

private:
    using Choose = std::function<QString(const QString& folder, const QString& proposedFile)>;
    using Write = std::function<QString(const QString& path)>;

    // Whether the work on screen may be replaced by a new sequence or by a
    // file opened (`bySequence`: a sequence file): at once when no file
    // would be missed, else as the user answers. A pattern opened replaces
    // the current frame's LEDs alone, as one undo step: it asks only over a
    // changed sequence.
    bool MayReplace(bool bySequence);
    void OpenSequence(const QString& path);
    // The file as read: its pattern or its frames taken, or its failure
    // reported.
    void Take(const QString& path, const FileRead& read);
    // A pattern or sequence file saved or loaded at `path`.
    void Remember(const QString& path);
    // Through the save dialog `choose` opens, proposing `lastFile`: the name
    // chosen, completed with `suffix`, is written by `write`, which gives
    // the failure or an empty text. Whether the file was written.
    bool SaveThrough(const QString& lastFile, const Choose& choose, const char* suffix, const Write& write);
    // Writes `path` through `write`; whether it was written.
    bool WriteTo(const QString& path, const Write& write);
    // Where a save went, as a note.
    bool NoteSaved(bool saved);

    PatternDocument& document_;
    PatternDialog& dialog_;
    FailureReport& report_;
    QLineEdit& folderField_;
    RecentFiles* recent_ = nullptr;
    QString lastFolder_;
    bool folderTyped_ = false;
};
