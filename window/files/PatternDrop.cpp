#include "files/PatternDrop.h"

#include "FileName.h"
#include "FileReading.h"
#include "SaveTarget.h"
#include "SequenceFile.h"

#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

QString AcceptPatternDrop(QDropEvent& event)
{
    const QMimeData* data = event.mimeData();
    if (!(event.possibleActions() & Qt::CopyAction) || data == nullptr || !data->hasUrls()
        || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
#ifdef Q_OS_WIN
    const QString path = url.toLocalFile();
#else
    // The name's bytes as the URL carries them: toLocalFile would read them
    // as UTF-8 and lose a byte of an older name that is none.
    const QString path = FileNameFromNative(QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
#endif
    if (!path.endsWith(QString::fromLatin1(PatternSuffix), Qt::CaseInsensitive) && !IsSequenceFileName(path)
        && !IsProgramFileName(path))
        return {};
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return path;
}
