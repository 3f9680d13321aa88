#pragma once

#include <QString>
#include <QTemporaryDir>

// A tiny file system mounted for this test process alone, which a test can
// fill up: a write there then fails as on a full disk, even for root, whom
// permission bits do not stop. It needs Linux and the right to mount (root,
// as in CI); where either is missing, Unavailable() says why, for a QSKIP.
// The mount lives in a mount namespace of the process's own, so it is never
// seen outside the process and goes away with it.
class FullDevice {
public:
    // A file system of `bytes`, 64 KiB unless told.
    explicit FullDevice(qint64 bytes = 64 * 1024);
    ~FullDevice();
    FullDevice(const FullDevice&) = delete;
    FullDevice& operator=(const FullDevice&) = delete;

    // Empty when the file system is mounted.
    QString Unavailable() const { return unavailable_; }
    QString Path() const { return mountPoint_.path(); }
    QString FilePath(const QString& name) const { return mountPoint_.filePath(name); }

    // Takes every block still free, so that the next write of any byte fails
    // for want of space; false when the file system never ran full.
    bool FillUp() const;

private:
    qint64 bytes_;
    QTemporaryDir mountPoint_;
    QString unavailable_;
    bool mounted_ = false;
};
