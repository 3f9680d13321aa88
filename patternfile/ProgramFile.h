#pragma once

#include "Sequence.h"

#include <QString>

#include <cstddef>

// A program for the board, on disk, with a sequence written into it in
// place of the frames it shows (UpdateProgram): the new program is saved
// as FileSave saves, so the old one is never lost half-way; a program the
// frames cannot go into honestly is left untouched.

struct ProgramWriteOutcome {
    bool ok = false;
    QString message;         // on failure: the path and the reason, for a person
    bool oneForOne = false;  // each block of the program kept where it stood
};

ProgramWriteOutcome WriteIntoProgramFile(const QString& path, const Sequence& sequence);

// "3 Bilder in das Programm „<name>“ geschrieben, …", for a person.
QString ProgramWrittenNote(std::size_t frames, const QString& name, bool oneForOne);
