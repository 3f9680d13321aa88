#pragma once

#include <QByteArray>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// Everything the window keeps across runs, in the program's one settings
// file in the desktop's standard place (~/.config/Zelvan/zelvan.conf on
// Linux, QSettings of the application's names). Each key is named here
// only; a value that a hand edit spoiled reads as not kept.
class Settings {
public:
    // The zoom in percent chosen last; none where none was kept.
    std::optional<int> Zoom() const;
    void SetZoom(int percent);

    // The files opened last, newest first.
    QStringList RecentFiles() const;
    void SetRecentFiles(const QStringList& files);

    // The main window's docks as QMainWindow::saveState() gives them.
    QByteArray WindowState() const;
    void SetWindowState(const QByteArray& state);

    // Where earlier versions kept a floating sequence, before the window's
    // state was kept whole: its place, when it floated.
    std::optional<QRect> EarlierFloatingPlace() const;

    // The export templates kept under a name, each name with its template
    // file's bytes, in the order they were first kept.
    using NamedTemplateTexts = std::vector<std::pair<QString, QByteArray>>;
    NamedTemplateTexts NamedTemplates() const;
    void SetNamedTemplates(const NamedTemplateTexts& templates);

private:
    mutable QSettings settings_;
};
