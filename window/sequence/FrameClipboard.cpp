/*
 * Puts frames on the clipboard as the bytes of a sequence file, once under the frames MIME type
 * and once as plain text. Reading back prefers the MIME type, falls back to the text, and parses
 * either one as a sequence file. Anything that does not parse becomes a refusal message instead of
 * frames.
 */
#include "sequence/FrameClipboard.h"

#include "SequenceFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void PutFramesOnClipboard(const std::vector<SequenceFrame>& frames, const std::string& exportLine)
{
    const QByteArray bytes = QByteArray::fromStdString(SequenceFileBytes(Sequence{frames, exportLine}));
    // The clipboard takes ownership of the QMimeData given to setMimeData.
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(FramesMimeType), bytes);
    data->setText(QString::fromUtf8(bytes));
    QGuiApplication::clipboard()->setMimeData(data);
}

ClipboardFrames FramesFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    QByteArray bytes;
    if (data != nullptr && data->hasFormat(QString::fromLatin1(FramesMimeType)))
        bytes = data->data(QString::fromLatin1(FramesMimeType));
    else if (data != nullptr && data->hasText())
        bytes = data->text().toUtf8();
    else
        return {{}, QStringLiteral("In der Zwischenablage steht kein Text, also keine Bilder.")};
    ParsedSequenceFile parsed = ParseSequenceFile(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!parsed.ok)
        return {{}, QStringLiteral("Die Zwischenablage hält keine Bildfolge: %1").arg(QString::fromStdString(parsed.message))};
    // Only the frames are returned. The export line in the pasted text is dropped.
    return {std::move(parsed.sequence.frames), {}};
}
