/*
 * Builds the places where a pattern save must fail and offers them as QTest data rows.
 * PrepareFailingSave sets up the obstacle in the given folder, writes the old bytes where the
 * place has an old file, and returns the folder that must stay unchanged with the path the save
 * aims at. Any failure to set up a place ends the run through qFatal.
 */
#include "FailingSave.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

namespace {

// ext4, tmpfs, btrfs and xfs allow 255 bytes a name; NTFS 255 UTF-16 units.
constexpr int LongestNameAllowed = 255;

bool WriteOld(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void AddFailingSaveRows()
{
    QTest::addColumn<FailingSave>("place");
    QTest::newRow("target is a directory") << FailingSave::TargetIsDirectory;
    QTest::newRow("missing folder") << FailingSave::MissingFolder;
    QTest::newRow("name longer than the file system allows") << FailingSave::NameTooLong;
    QTest::newRow("full device") << FailingSave::FullDevice;
#ifndef Q_OS_WIN
    QTest::newRow("FIFO in the way") << FailingSave::Fifo;
#endif
}

FailingSavePlace PrepareFailingSave(FailingSave place, const QString& folder, const QByteArray& oldBytes,
                                    std::unique_ptr<FullDevice>& device)
{
    const QDir dir(folder);
    switch (place) {
    case FailingSave::TargetIsDirectory:
        // The old file goes inside the folder that blocks the path, so a test can check that the
        // failed save left it intact.
        if (!dir.mkpath(QStringLiteral("muster.LED")) || !WriteOld(dir.filePath(QStringLiteral("muster.LED/alt.LED")), oldBytes))
            qFatal("cannot lay out a folder in the way");
        return {folder, dir.filePath(QStringLiteral("muster.LED"))};
    case FailingSave::MissingFolder:
        return {folder, dir.filePath(QStringLiteral("fehlt/muster.LED"))};
    case FailingSave::NameTooLong:
        // 256 'm' characters plus ".LED" make 260, past the 255 allowed for one name.
        return {folder, dir.filePath(QString(LongestNameAllowed + 1, QLatin1Char('m')) + QStringLiteral(".LED"))};
    case FailingSave::FullDevice:
        device = std::make_unique<FullDevice>();
        if (!device->Unavailable().isEmpty())
            return {};
        if (!WriteOld(device->FilePath(QStringLiteral("muster.LED")), oldBytes) || !device->FillUp())
            qFatal("cannot fill the small file system");
        return {device->Path(), device->FilePath(QStringLiteral("muster.LED"))};
    case FailingSave::Fifo:
#ifndef Q_OS_WIN
        if (::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("muster.LED"))).constData(), 0600) != 0)
            qFatal("cannot make a FIFO");
#endif
        return {folder, dir.filePath(QStringLiteral("muster.LED"))};
    }
    qFatal("unknown place");
}
