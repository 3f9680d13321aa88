#pragma once

#include "ExportTemplate.h"

#include <QString>
#include <QStringList>

#include <optional>

// The export templates the user kept under a name, across runs, in the
// program's settings (look/Settings.h); each as a template file holds it.
class NamedTemplates {
public:
    // In the order they were first kept.
    QStringList Names() const;
    std::optional<ExportTemplate> Named(const QString& name) const;
    // Kept under `name`, in place of any kept so before.
    void Keep(const QString& name, const ExportTemplate& exportTemplate);
};
