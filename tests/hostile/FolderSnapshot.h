#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>

// Everything below a folder: each file's bytes and each folder by name, so
// that a comparison shows any file made, removed or changed, temporary files
// left behind included.
inline QMap<QString, QByteArray> FolderSnapshot(const QString& folder)
{
    QMap<QString, QByteArray> snapshot;
    const QDir root(folder);
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        const bool isFile = it.fileInfo().isFile() && file.open(QIODevice::ReadOnly);
        snapshot.insert(root.relativeFilePath(path), isFile ? file.readAll() : QByteArray("<folder>"));
    }
    return snapshot;
}
