#include "export/NamedTemplates.h"

#include "TemplateFile.h"

#include <QSettings>

#include <utility>
#include <vector>

namespace {

const QString Group = QStringLiteral("Exportvorlagen");
const QString NameKey = QStringLiteral("Name");
const QString TextKey = QStringLiteral("Vorlage");


using Kept = std::vector<std::pair<QString, QByteArray>>;

Kept ReadKept()
{
    QSettings settings;
    Kept kept;
    const int count = settings.beginReadArray(Group);
    for (int index = 0; index < count; ++index) {
        settings.setArrayIndex(index);
        kept.emplace_back(settings.value(NameKey).toString(), settings.value(TextKey).toByteArray());
    }
    settings.endArray();
    return kept;
}

} // namespace

QStringList NamedTemplates::Names() const
{
    QStringList names;
    for (const auto& [name, text] : ReadKept())
        names.append(name);
    return names;
}

std::optional<ExportTemplate> NamedTemplates::Named(const QString& name) const
{
    for (const auto& [keptName, text] : ReadKept()) {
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
    Kept kept = ReadKept();
    const QByteArray text = QByteArray::fromStdString(TemplateBytes(exportTemplate));
    bool replaced = false;
    for (auto& [keptName, keptText] : kept) {
        if (keptName == name) {
            keptText = text;
            replaced = true;
        }
    }
    if (!replaced)
        kept.emplace_back(name, text);
    QSettings settings;
    settings.beginWriteArray(Group, static_cast<int>(kept.size()));
    for (std::size_t index = 0; index < kept.size(); ++index) {
        settings.setArrayIndex(static_cast<int>(index));
        settings.setValue(NameKey, kept[index].first);
        settings.setValue(TextKey, kept[index].second);
    }
    settings.endArray();
    settings.sync();
}
