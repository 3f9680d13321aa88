/*
 * Reads and writes the application's settings under fixed keys through the one QSettings member:
 * zoom, recent files, window state, the earlier floating place, and the named export templates,
 * which are kept as an array.
 */
#include "look/Settings.h"

namespace {

const QString ZoomKey = QStringLiteral("Ansicht/Zoom");
const QString RecentFilesKey = QStringLiteral("Dateien/ZuletztGeoeffnet");
const QString WindowStateKey = QStringLiteral("Fenster/Zustand");
const QString EarlierFloatingKey = QStringLiteral("Bildfolge/schwebend");
const QString EarlierPlaceKey = QStringLiteral("Bildfolge/Ort");
const QString TemplatesGroup = QStringLiteral("Exportvorlagen");
const QString TemplateNameKey = QStringLiteral("Name");
const QString TemplateTextKey = QStringLiteral("Vorlage");

} // namespace

std::optional<int> Settings::Zoom() const
{
    bool isNumber = false;
    const int percent = settings_.value(ZoomKey).toInt(&isNumber);
    // A missing or non-numeric value gives no zoom at all, not 0.
    return isNumber ? std::optional(percent) : std::nullopt;
}

void Settings::SetZoom(int percent)
{
    settings_.setValue(ZoomKey, percent);
}

QStringList Settings::RecentFiles() const
{
    return settings_.value(RecentFilesKey).toStringList();
}

void Settings::SetRecentFiles(const QStringList& files)
{
    settings_.setValue(RecentFilesKey, files);
}

QByteArray Settings::WindowState() const
{
    return settings_.value(WindowStateKey).toByteArray();
}

void Settings::SetWindowState(const QByteArray& state)
{
    settings_.setValue(WindowStateKey, state);
}

std::optional<QRect> Settings::EarlierFloatingPlace() const
{
    // The place is read only when the flag is true; a missing flag counts as false.
    if (!settings_.value(EarlierFloatingKey, false).toBool())
        return std::nullopt;
    return settings_.value(EarlierPlaceKey).toRect();
}

Settings::NamedTemplateTexts Settings::NamedTemplates() const
{
    NamedTemplateTexts templates;
    // beginReadArray returns the number of entries written; it is zero when none have been
    // written.
    const int count = settings_.beginReadArray(TemplatesGroup);
    for (int index = 0; index < count; ++index) {
        settings_.setArrayIndex(index);
        // Each entry is the template's name as text and its body as raw bytes.
        templates.emplace_back(settings_.value(TemplateNameKey).toString(), settings_.value(TemplateTextKey).toByteArray());
    }
    settings_.endArray();
    return templates;
}

void Settings::SetNamedTemplates(const NamedTemplateTexts& templates)
{
    // The whole list is written each time together with its size, so reading back gets exactly
    // these entries.
    settings_.beginWriteArray(TemplatesGroup, static_cast<int>(templates.size()));
    for (std::size_t index = 0; index < templates.size(); ++index) {
        settings_.setArrayIndex(static_cast<int>(index));
        settings_.setValue(TemplateNameKey, templates[index].first);
        settings_.setValue(TemplateTextKey, templates[index].second);
    }
    settings_.endArray();
    // Another run, or the command line, may read them at once.
    settings_.sync();
}
