#pragma once

#include "Sequence.h"

#include <QByteArray>
#include <QString>

#include <cstddef>

// The work of a window that has not been saved, as the window keeps it
// beside the user's files while it runs, so that it survives the window:
//
//     Zelvan-Wiederherstellung 1
//     Aktuelles Bild: 2
//     Musterdatei: /home/anna/muster.LED
//     Folgedatei:
//     Zelvan-Bildfolge 1
//     200: 513 16 0 0 0 0 0 0 0 0 0 512
//     ...
//
// The current frame counts from 1; the two files it came from are written
// as UTF-8 with every byte that is no letter, digit or one of "-._~/"
// percent-encoded, so that any name survives, line ends too; an empty name
// is no file. Then the frames, their export line and template exactly as a
// sequence file holds them. Every line ends with CR LF.
struct RecoveredWork {
    Sequence frames;
    std::size_t current = 0;  // from 0, within the frames
    QString file;             // the pattern file, or empty
    QString sequenceFile;     // the sequence file, or empty

    bool operator==(const RecoveredWork&) const = default;
};

QByteArray RecoveryFileBytes(const RecoveredWork& work);

struct ParsedRecoveryFile {
    bool ok = false;
    RecoveredWork work;
    QString message;  // on refusal: German, for a person
};

ParsedRecoveryFile ParseRecoveryFile(const QByteArray& bytes);
