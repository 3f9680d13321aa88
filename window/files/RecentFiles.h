#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The files last opened or saved, patterns and sequences, newest first, at
// most Kept of them, across runs: kept with QSettings in the desktop's
// standard place. Its menu ("Zuletzt geöffnet") lists them as it opens; a
// file chosen there that has gone is dropped from the list, and `gone`
// tells why.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int Kept = 8;

    // `open` loads a file chosen in the menu; `gone` reports one that has
    // gone. The menu belongs to `menuOwner`.
    RecentFiles(std::function<void(const QString& path)> open, std::function<void(const QString& message)> gone,
                QWidget* menuOwner);

    QStringList Files() const;
    // `path` first, once; the oldest beyond Kept go.
    void Add(const QString& path);

    QMenu* Menu() const { return menu_; }

private:
    void Store(const QStringList& files) const;
    void FillMenu();
    void Choose(const QString& path);

    std::function<void(const QString&)> open_;
    std::function<void(const QString&)> gone_;
    QMenu* menu_ = nullptr;
};
