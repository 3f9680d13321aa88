#include "files/PatternDrop.h"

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
    const QString path = url.toLocalFile();
    if (!path.endsWith(QString::fromLatin1(PatternSuffix), Qt::CaseInsensitive) && !IsSequenceFileName(path))
        return {};
    event.setDropAction(Qt::CopyAction);
    event.accept();
    return path;
}
