#pragma once

#include "Sequence.h"

#include <QString>
#include <QStringList>

// A sequence in a few words, for the message of a failed comparison: each
// frame as its lit LEDs and its duration, then the export line.
inline QString Described(const Sequence& sequence)
{
    QStringList frames;
    for (const SequenceFrame& frame : sequence.frames) {
        QStringList leds;
        for (int led = 1; led <= LedCount; ++led)
            if (frame.pattern[led - 1])
                leds.append(QString::number(led));
        frames.append(QStringLiteral("[%1] %2 ms").arg(leds.join(QLatin1Char(' '))).arg(frame.durationMs));
    }
    return QStringLiteral("%1 frames: %2; export line \"%3\"")
        .arg(sequence.frames.size())
        .arg(frames.size() > 8 ? frames.mid(0, 8).join(QStringLiteral(", ")) + QStringLiteral(", …")
                               : frames.join(QStringLiteral(", ")))
        .arg(QString::fromStdString(sequence.exportLine));
}

// Equal sequences, or a failure that shows both.
#define COMPARE_SEQUENCES(actual, expected)                                                                     \
    QVERIFY2((actual) == (expected),                                                                            \
             qPrintable(QStringLiteral("got %1\nexpected %2").arg(Described(actual), Described(expected))))
