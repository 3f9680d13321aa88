#pragma once

#include "pictures/PictureTargets.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Stands for the document and the board picture behind the picture
// commands: keeps every replacement, insertion and preview they ask for,
// and answers insertions with `insertRefusal` (empty: taken).
struct RecordingTargets {
    LedPattern current{};
    std::vector<SequenceFrame> frames{SequenceFrame{}};
    QString insertRefusal;
    QString folder = QStringLiteral("/ordner/der/muster");
    // The pictures read or written, in turn.
    QStringList usedFiles;

    std::vector<std::pair<QString, LedPattern>> replaced;
    std::vector<std::pair<QString, std::vector<SequenceFrame>>> inserted;
    std::vector<LedPattern> previews;
    int previewEnds = 0;
    // Whether the board picture shows a preview now rather than the frame.
    bool previewing = false;

    bool ChangedNothing() const { return replaced.empty() && inserted.empty(); }

    PictureTargets Targets()
    {
        return {
            [this] { return current; },
            [this](const QString& step, const LedPattern& pattern) { replaced.emplace_back(step, pattern); },
            [this](const QString& step, const std::vector<SequenceFrame>& added) {
                if (insertRefusal.isEmpty())
                    inserted.emplace_back(step, added);
                return insertRefusal;
            },
            [this] { return frames; },
            [this](const LedPattern& pattern) {
                previews.push_back(pattern);
                previewing = true;
            },
            [this] {
                ++previewEnds;
                previewing = false;
            },
            [this] { return folder; },
            [this](const QString& path) { usedFiles.append(path); },
        };
    }
};
