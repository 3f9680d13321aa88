#pragma once

#include "PictureFit.h"
#include "PictureWork.h"
#include "Sequence.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

// Any picture Qt's image readers read (PNG, JPEG, BMP, GIF and more), put
// onto the board by FitAndThreshold: a still picture gives one frame, an
// animated one a frame for each of its pictures. An SVG is read only when
// it names nothing outside itself (SvgReferences), and is drawn in a child
// process that is killed once the reading is stopped (SvgApart).

// A file is looked at before it is decoded, and refused when its pictures
// would take more than 64 MiB as 32-bit pixels, all together, or when it has
// more than 10 000 of them. What is packed inside the file (a compressed SVG)
// counts as it unpacks, and a file over 64 MiB is not read at all.
inline constexpr qint64 PictureMostDecodedBytes = qint64{64} * 1024 * 1024;
inline constexpr qint64 PictureMostFileBytes = qint64{64} * 1024 * 1024;

// A reading that takes longer is stopped and refused: a small file can ask
// for endless work (a JPEG that repeats one of its scans over and over).
inline constexpr int PictureMostReadMs = 2000;

// Frames that do not say how long they show, or say 0, show 100 ms.
inline constexpr int PictureDefaultFrameMs = 100;

// A picture of the file in shades of grey, with how long it shows.
struct GreyFrame {
    GreyImage image;
    int durationMs = PictureDefaultFrameMs;  // held to 10 to 60 000 ms
};

struct GreyPictureOutcome {
    bool ok = false;
    std::vector<GreyFrame> frames;
    QString message;  // on failure, for a person
    bool cancelled = false;  // the work was cancelled; nobody needs the message
};

// The file's pictures decoded once, under the limits above, so that a new
// threshold needs no second reading (FramesOf).
// `work` may be cancelled from another thread, is told how many pictures
// are read, and its time limit stops the reading.
GreyPictureOutcome ReadGreyPicture(const QString& path, PictureWork& work);
GreyPictureOutcome ReadGreyPicture(const QString& path);  // within PictureMostReadMs

// What a reading stopped before its end gives: cancelled, or refused for
// its time.
GreyPictureOutcome StoppedReading(const QString& path, const PictureWork& work);

// The same for a file's bytes, `path` naming them in the messages, with
// another limit of the pictures' size when it is given.
GreyPictureOutcome ReadGreyPictureBytes(const QByteArray& bytes, const QString& path, PictureWork& work,
                                        qint64 mostDecodedBytes = PictureMostDecodedBytes);

// Each picture put onto the board by FitAndThreshold, with its duration.
std::vector<SequenceFrame> FramesOf(const std::vector<GreyFrame>& frames, int threshold, bool invert);

// The picture's brightness, transparent parts taken as black.
GreyImage GreyOf(const QImage& image);
