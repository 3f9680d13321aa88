#include "sequence/StripChoice.h"

#include "PatternDocument.h"
#include "sequence/FrameStrip.h"

#include <QAccessible>
#include <QItemSelectionModel>
#include <QLocale>
#include <QTimer>

#include <algorithm>

StripChoice::StripChoice(FrameStrip& strip, PatternDocument& document, QObject* parent)
    : QObject(parent), strip_(strip), document_(document)
{
    QItemSelectionModel* selection = strip_.selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, [this] { FromStrip(true); });
    connect(selection, &QItemSelectionModel::currentChanged, this, [this] { FromStrip(false); });
    connect(&document_, &PatternDocument::ChosenChanged, this, &StripChoice::FromDocument);
    FromDocument();
}

// A click makes its frame current before it chooses; until the choice
// follows, the current frame may stand outside it, and that is no choice
// yet.
void StripChoice::FromStrip(bool selectionChanged)
{
    if (following_)
        return;
    const QModelIndex current = strip_.currentIndex();
    if (!current.isValid())
        return;
    std::vector<std::size_t> rows;
    for (const QItemSelectionRange& range : strip_.selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(static_cast<std::size_t>(row));
    std::sort(rows.begin(), rows.end());
    const auto currentRow = static_cast<std::size_t>(current.row());
    if (!selectionChanged && !std::binary_search(rows.begin(), rows.end(), currentRow))
        return;
    const std::size_t chosenBefore = rows.size();
    following_ = true;
    document_.Choose(std::move(rows), currentRow);
    following_ = false;
    // The document keeps a current frame among those chosen, and one frame
    // chosen at least; the strip shows what it kept.
    if (document_.Chosen().current != currentRow || document_.Chosen().frames.size() != chosenBefore)
        FromDocument();
    Describe();
}

void StripChoice::FromDocument()
{
    if (following_)
        return;
    const FrameChoice& chosen = document_.Chosen();
    QAbstractItemModel* model = strip_.model();
    QItemSelection selection;
    for (std::size_t k = 0; k < chosen.frames.size();) {
        std::size_t end = k + 1;
        while (end < chosen.frames.size() && chosen.frames[end] == chosen.frames[end - 1] + 1)
            ++end;
        selection.select(model->index(int(chosen.frames[k]), 0), model->index(int(chosen.frames[end - 1]), 0));
        k = end;
    }
    following_ = true;
    QItemSelectionModel* selectionModel = strip_.selectionModel();
    const QModelIndex current = model->index(int(chosen.current), 0);
    selectionModel->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel->select(selection, QItemSelectionModel::ClearAndSelect);
    following_ = false;
    // Once the strip has laid out the frames a paste, an insert or a move
    // put there: the last of those chosen, then the current one, in sight.
    QTimer::singleShot(0, this, [this] {
        const FrameChoice& now = document_.Chosen();
        QAbstractItemModel* frames = strip_.model();
        strip_.scrollTo(frames->index(int(now.frames.back()), 0));
        strip_.scrollTo(frames->index(int(now.current), 0));
    });
    Describe();
}

void StripChoice::Describe()
{
    const std::size_t count = document_.Chosen().frames.size();
    const QString description =
        count == 1 ? QStringLiteral("1 Bild ausgewählt") : QStringLiteral("%1 Bilder ausgewählt").arg(QLocale(QLocale::German).toString(static_cast<qulonglong>(count)));
    if (strip_.accessibleDescription() == description)
        return;
    strip_.setAccessibleDescription(description);
    QAccessibleEvent told(&strip_, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&told);
}
