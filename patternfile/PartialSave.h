#pragma once

#include <QByteArray>

// The partial file of a save: the new bytes are written to it beside the
// target, and it takes the target's place once complete. It is named
// ".zelvan-save-XXXXXX.part" (six random characters) in the target's folder,
// so that the program knows its own leftovers when a save was cut short.
//
// The process writing one holds an exclusive flock() on it until it is
// renamed or removed. The system drops that lock when the process ends, in
// whatever way, so a partial file nobody holds locked is one whose writer is
// gone: no guess from its age or from a process id that may be reused or
// belong to another machine's or container's process.

struct PartialSave {
    int descriptor = -1;  // open for writing and locked; -1 when none could be made, then `error` says why
    int error = 0;
    QByteArray path;
    int slot = -1;        // where RemovePartialSave() finds the path; -1 when it was not kept
};

// Makes a partial file in `folder` (with mode 0600 until the caller sets
// another) and keeps its path for RemovePartialSave().
PartialSave CreatePartialSave(const QByteArray& folder);

// Once the partial file is renamed or removed: RemovePartialSave() no longer
// touches its path. The descriptor is the caller's to close.
void ForgetPartialSave(PartialSave& partial);

// Removes the partial files in `folder` that no running process holds
// locked: those left by saves cut short by a kill, a crash or a power cut.
// Only regular files with the name of a partial file, never a link or what
// it points to. Whatever cannot be removed is left as it is.
void RemoveLeftPartialSaves(const QByteArray& folder);

// Removes the partial files of every save this process has in progress, so
// that a process ending on a signal leaves none behind; those saves then
// fail, and the files they were to replace stay as they were. It only reads
// paths kept in fixed buffers and calls unlink(), which is async-signal-safe,
// so a signal handler may call it, on any thread, also more than once. A
// save whose path did not fit the buffers, or that had just made its file
// when the signal came, leaves it for RemoveLeftPartialSaves.
void RemovePartialSave();
