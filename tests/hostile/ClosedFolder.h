#pragma once

#include <QString>

// A folder that takes no new file while its files may still be changed, also
// for root: made immutable where the test runs as root (permission bits do
// not stop root), closed by its permissions otherwise. Opened again when the
// object goes. Where neither works, Unavailable() says why, for a QSKIP.
class ClosedFolder {
public:
    explicit ClosedFolder(const QString& folder);
    ~ClosedFolder();
    ClosedFolder(const ClosedFolder&) = delete;
    ClosedFolder& operator=(const ClosedFolder&) = delete;

    QString Unavailable() const { return unavailable_; }

private:
    bool Immutable(bool on) const;

    QString folder_;
    QString unavailable_;
    bool closed_ = false;
};
