#pragma once

#include <QMenu>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <optional>

// The files last opened or saved, patterns and sequences, newest first, at
// most Kept of them, across runs: kept in the program's settings
// (look/Settings.h). Its menu ("Zuletzt geöffnet") lists them as it opens; a
// file chosen there that has gone is dropped from the list, and `gone`
// tells why. A change is written to the settings file a moment later, once
// for a run of loads and saves, and at the latest when the list goes:
// written at once, it would make every load of a file wait for the disk.
class RecentFiles : public QObject {
    Q_OBJECT

public:
    static constexpr int Kept = 8;

    // `open` loads a file chosen in the menu; `gone` reports one that has
    // gone. The menu belongs to `menuOwner`.
    RecentFiles(std::function<void(const QString& path)> open, std::function<void(const QString& message)> gone,
                QWidget* menuOwner);
    ~RecentFiles() override;

    QStringList Files() const;
    // `path` first, once; the oldest beyond Kept go.
    void Add(const QString& path);

    QMenu* Menu() const { return menu_; }

private:
    void Store(const QStringList& files);
    void WriteChange();
    void FillMenu();
    void Choose(const QString& path);

    std::function<void(const QString&)> open_;
    std::function<void(const QString&)> gone_;
    QMenu* menu_ = nullptr;
    // The list as it is to be written, while it waits.
    std::optional<QStringList> unwritten_;
    QTimer writeLater_;
};
