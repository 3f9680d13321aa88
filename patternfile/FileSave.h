#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <memory>

// The one way every file of the program goes to disk (patterns, sequences,
// pictures), so that a save never destroys the old file:
//  - Where the folder takes a new file, the bytes go to one beside the old
//    file (QSaveFile: one without a name until it is complete, where the
//    file system has them, so that a save cut short leaves nothing), which
//    is synced and then takes the old one's place by rename, with the old
//    one's permissions.
//  - Where it takes none (the user may change its files, not add to it) and
//    the file may be written, the file is written in place: the new bytes
//    wait in memory until Commit, the space they need is reserved first,
//    and only then are the old bytes overwritten. A disk too full for them
//    refuses the save with the old file as it was.
// Anything at the path that is not a regular file once links are followed
// (a folder, a FIFO, a device) is refused before a byte is written, and is
// never replaced; a link to a file not yet there makes that file.
// Each failure is the system's reason in German, never "unknown error".
class FileSave {
public:
    explicit FileSave(const QString& path);
    ~FileSave();  // without a Commit that worked: the old file as it was, nothing left beside it
    FileSave(const FileSave&) = delete;
    FileSave& operator=(const FileSave&) = delete;

    // Empty, or the reason the file cannot be written.
    QString Open();
    // Whether the save goes into the file itself; known once it is open.
    bool InPlace() const { return inPlace_; }
    // Where the new bytes go, once open.
    QIODevice& Device();
    // Why writing to Device() failed; empty while it has not.
    QString WriteFailure() const;
    // Puts the bytes in place of the old file; empty, or the reason.
    QString Commit();

private:
    QString NotATargetReason() const;
    QString OpenInPlace();
    QString CommitBeside();
    QString CommitInPlace();

    QString path_;
    QByteArray native_;     // the bytes of the path the file ends at
    std::unique_ptr<QSaveFile> saveFile_;  // the file beside, while it is written
    std::unique_ptr<QIODevice> beside_;    // writes into it
    int descriptor_ = -1;   // the file itself, saved in place
    bool inPlace_ = false;
    QByteArray held_;
    QBuffer buffer_{&held_};
};

// Whether a save at `path` would go into the file itself: it is there and
// may be written, and its folder takes no new file. For the window's note about it.
bool SavesInPlace(const QString& path);

// The bytes saved at `path` as FileSave saves them.
QString WriteFileBytes(const QString& path, const QByteArray& bytes);
