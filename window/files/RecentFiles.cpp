/*
 * Keeps the recent-file list and its menu. Each change goes through Store, which holds the list in
 * unwritten_ and restarts a one-second single-shot timer. WriteChange writes that list to the
 * settings and clears it; it runs on the timeout, before each filling of the menu and in the
 * destructor. Files reads the waiting list first, so reads between writes see the newest state.
 */
#include "files/RecentFiles.h"

#include "FileName.h"
#include "look/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>

#include <utility>

RecentFiles::RecentFiles(std::function<void(const QString&)> open, std::function<void(const QString&)> gone,
                         QWidget* menuOwner)
    : QObject(menuOwner), open_(std::move(open)), gone_(std::move(gone))
{
    menu_ = new QMenu(QStringLiteral("&Zuletzt geöffnet"), menuOwner);
    menu_->setObjectName(QStringLiteral("RecentFiles"));
    // Filled as it opens, so that it shows what another run kept too.
    connect(menu_, &QMenu::aboutToShow, this, &RecentFiles::FillMenu);
    writeLater_.setSingleShot(true);
    writeLater_.setInterval(1000);
    connect(&writeLater_, &QTimer::timeout, this, &RecentFiles::WriteChange);
    FillMenu();
}

RecentFiles::~RecentFiles()
{
    // A change still waiting on the timer would otherwise be lost with the object.
    WriteChange();
}

QStringList RecentFiles::Files() const
{
    return unwritten_ ? *unwritten_ : Settings().RecentFiles();
}

void RecentFiles::Store(const QStringList& files)
{
    unwritten_ = files;
    // Starting a running timer restarts it, so a run of changes within one second is written once.
    writeLater_.start();
}

void RecentFiles::WriteChange()
{
    writeLater_.stop();
    if (unwritten_)
        Settings().SetRecentFiles(*unwritten_);
    unwritten_.reset();
}

void RecentFiles::Add(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    QStringList files = Files();
    // Removing before prepending keeps each path once. With a full list of 8, adding its fifth
    // entry moves it to the front and the list stays 8 long; a new path makes 9, and mid drops the
    // oldest.
    files.removeAll(file);
    files.prepend(file);
    Store(files.mid(0, Kept));
}

// Written first, so that the list read shows this run's files and another
// run's alike.
void RecentFiles::FillMenu()
{
    WriteChange();
    menu_->clear();
    const QStringList files = Files();
    for (qsizetype at = 0; at < files.size(); ++at) {
        const QString& path = files[at];
        // "&1 muster.LED", the whole path in its tooltip and status.
        QString name = QFileInfo(path).fileName();
        // A lone & would mark a shortcut letter; doubled, it shows as text.
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = menu_->addAction(QStringLiteral("&%1 %2").arg(at + 1).arg(name));
        entry->setObjectName(QStringLiteral("RecentFile%1").arg(at + 1));
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
        connect(entry, &QAction::triggered, this, [this, path] { Choose(path); });
    }
    if (files.isEmpty())
        menu_->addAction(QStringLiteral("(keine)"))->setEnabled(false);
    menu_->setToolTipsVisible(true);
}

void RecentFiles::Choose(const QString& path)
{
    if (QFileInfo::exists(path)) {
        open_(path);
        return;
    }
    QStringList files = Files();
    files.removeAll(path);
    Store(files);
    FillMenu();
    gone_(QStringLiteral("Die Datei %1 gibt es nicht mehr. Sie ist aus der Liste der zuletzt geöffneten Dateien "
                         "genommen.")
              .arg(QuotedFileName(path)));
}
