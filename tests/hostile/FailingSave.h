#pragma once

#include "FullDevice.h"

#include <QMetaType>
#include <QString>

#include <memory>

// Places where no pattern file can be written, even by root.
enum class FailingSave {
    TargetIsDirectory,  // a folder stands where the file should go
    MissingFolder,      // the file's folder does not exist
    NameTooLong,        // the name is longer than file systems allow
    FullDevice,         // the file system is full; an old pattern is to be replaced
    Fifo,               // a FIFO stands where the file should go (POSIX only)
};
Q_DECLARE_METATYPE(FailingSave)

struct FailingSavePlace {
    QString folder;  // the folder the save works in: nothing in it may change
    QString path;    // the file the save writes, ".LED" included
};

// One `_data()` row for each place, with the column "place".
void AddFailingSaveRows();

// Lays out the place in `folder` with `oldBytes` as the old pattern file
// where the place has one (inside the folder that stands in the way, or
// replaced on the full device). For FullDevice it mounts one into `device`;
// when the machine cannot, `device->Unavailable()` says why.
FailingSavePlace PrepareFailingSave(FailingSave place, const QString& folder, const QByteArray& oldBytes,
                                    std::unique_ptr<FullDevice>& device);
