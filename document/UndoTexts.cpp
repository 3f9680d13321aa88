/*
 * Supplies German texts for the undo stack's own entries through a translator installed once. It
 * answers only the four texts of the QUndoStack context and returns an empty string for anything
 * else, so other lookups fall through to further translators or to the source text.
 */
#include "UndoTexts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

class UndoTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (qstrcmp(context, "QUndoStack") != 0)
            return {};
        const QLatin1StringView source(sourceText);
        if (source == QLatin1StringView("Undo %1"))
            return QStringLiteral("Rückgängig: %1");
        if (source == QLatin1StringView("Undo"))
            return QStringLiteral("Rückgängig");
        if (source == QLatin1StringView("Redo %1"))
            return QStringLiteral("Wiederholen: %1");
        if (source == QLatin1StringView("Redo"))
            return QStringLiteral("Wiederholen");
        return {};
    }
};

} // namespace

void InstallUndoTexts()
{
    static UndoTexts texts;
    // The static initializer runs installTranslator on the first call only.
    static const bool installed = QCoreApplication::installTranslator(&texts);
    Q_UNUSED(installed);
}
