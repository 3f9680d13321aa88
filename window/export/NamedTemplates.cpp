/*
 * Keeps named templates in Settings as the texts of template files: Names lists them in stored
 * order, Named parses one on each lookup, and Keep rewrites the whole stored list.
 */
#include "export/NamedTemplates.h"

#include "TemplateFile.h"

#include "look/Settings.h"

#include <utility>

QStringList NamedTemplates::Names() const
{
    QStringList names;
    for (const auto& [name, text] : Settings().NamedTemplates())
        names.append(name);
    return names;
}

std::optional<ExportTemplate> NamedTemplates::Named(const QString& name) const
{
    // Settings are read afresh on each call; an entry that fails to parse is passed over, so a
    // later entry of the same name can still be returned.
    for (const auto& [keptName, text] : Settings().NamedTemplates()) {
        if (keptName != name)
            continue;
        // A settings file edited by hand may hold anything: only a sound template is offered.
        ParsedTemplate parsed = ParseTemplateFile(std::string_view(text.constData(), std::size_t(text.size())));
        if (parsed.ok)
            return std::move(parsed.exportTemplate);
    }
    return std::nullopt;
}

void NamedTemplates::Keep(const QString& name, const ExportTemplate& exportTemplate)
{
    Settings settings;
    Settings::NamedTemplateTexts kept = settings.NamedTemplates();
    const QByteArray text = QByteArray::fromStdString(TemplateBytes(exportTemplate));
    bool replaced = false;
    // Every entry of that name takes the new text; a new name is appended, which keeps Names in
    // first-kept order.
    for (auto& [keptName, keptText] : kept) {
        if (keptName == name) {
            keptText = text;
            replaced = true;
        }
    }
    if (!replaced)
        kept.emplace_back(name, text);
    settings.SetNamedTemplates(kept);
}
