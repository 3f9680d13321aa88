/*
 * Shows the document's frames as the rows of a flat list and turns a drag of rows into a move of
 * those frames in the document. The constructor turns the document's insert, remove, move and
 * change signals into the model's row notifications, keeping its own count in rows_ so that the
 * count changes only between each begin and end call. mimeData writes the dragged rows as
 * ascending numbers separated by spaces, and DraggedRows reads them back for canDropMimeData and
 * dropMimeData.
 */
#include "FrameStripModel.h"

#include "PatternDocument.h"

#include <QLocale>
#include <QMimeData>

#include <algorithm>

// The rows follow the frames as the document changed them; every row's
// text counts the frames, so a frame put in or taken out changes them all.
FrameStripModel::FrameStripModel(PatternDocument& document, QObject* parent)
    : QAbstractListModel(parent), document_(document), rows_(static_cast<int>(document.Frames().frames.size()))
{
    connect(&document_, &PatternDocument::FramesInserted, this, [this](std::size_t first, std::size_t count) {
        // Qt takes the first and last new row, so 2 frames put in at 3 give rows 3 to 4.
        beginInsertRows({}, int(first), int(first + count) - 1);
        rows_ += int(count);
        endInsertRows();
        // Every row's text holds rows_, so every row is told to refresh, not just the new ones.
        emit dataChanged(index(0), index(rows_ - 1));
    });
    connect(&document_, &PatternDocument::FramesRemoved, this, [this](std::size_t first, std::size_t count) {
        beginRemoveRows({}, int(first), int(first + count) - 1);
        rows_ -= int(count);
        endRemoveRows();
        emit dataChanged(index(0), index(rows_ - 1));
    });
    connect(&document_, &PatternDocument::FramesMoved, this, [this](std::size_t from, std::size_t to) {
        // Qt's destination is the row to go before, counted before the move, so moving down needs
        // one more: from 2 to 5 gives 6, while from 5 to 2 gives 2.
        beginMoveRows({}, int(from), int(from), {}, int(to > from ? to + 1 : to));
        endMoveRows();
        // Every row between the two ends shifts by one and gets a new number in its text.
        emit dataChanged(index(int(std::min(from, to))), index(int(std::max(from, to))));
    });
    connect(&document_, &PatternDocument::FramesChanged, this, [this](std::size_t first, std::size_t last) {
        emit dataChanged(index(int(first)), index(int(last)));
    });
}

const SequenceFrame& FrameStripModel::Frame(int row) const
{
    return document_.Frames().frames[static_cast<std::size_t>(row)];
}

int FrameStripModel::rowCount(const QModelIndex& parent) const
{
    // Only the invisible root has rows, as a list's model must.
    return parent.isValid() ? 0 : rows_;
}

QVariant FrameStripModel::data(const QModelIndex& index, int role) const
{
    // Asked while its rows follow a frame taken out, a row may be gone.
    if (!index.isValid() || std::size_t(index.row()) >= document_.Frames().frames.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        // The German locale groups thousands, so 10000 frames read as 10.000.
        const QLocale german(QLocale::German);
        return QStringLiteral("Bild %1 von %2, %3 ms")
            .arg(german.toString(index.row() + 1), german.toString(rows_), german.toString(Frame(index.row()).durationMs));
    }
    default:
        return {};
    }
}

Qt::ItemFlags FrameStripModel::flags(const QModelIndex& index) const
{
    // Frames are dropped between frames, never onto one.
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemNeverHasChildren;
}

Qt::DropActions FrameStripModel::supportedDropActions() const
{
    return Qt::MoveAction;
}

QStringList FrameStripModel::mimeTypes() const
{
    return {QString::fromLatin1(FrameMimeType)};
}

QMimeData* FrameStripModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    QList<int> rows;
    for (const QModelIndex& index : indexes)
        rows.append(index.row());
    // The selection's order can be anything, so the rows are sorted to pass the strictly ascending
    // check in DraggedRows.
    std::sort(rows.begin(), rows.end());
    QByteArrayList numbers;
    for (int row : rows)
        numbers.append(QByteArray::number(row));
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(FrameMimeType), numbers.join(' '));
    return data;
}

std::vector<std::size_t> FrameStripModel::DraggedRows(const QMimeData* data) const
{
    if (data == nullptr || !data->hasFormat(QString::fromLatin1(FrameMimeType)))
        return {};
    std::vector<std::size_t> rows;
    for (const QByteArray& number : data->data(QString::fromLatin1(FrameMimeType)).split(' ')) {
        bool ok = false;
        const int row = number.toInt(&ok);
        // One bad number makes the whole drag invalid: "3 3", "4 2", a negative or an out-of-range
        // row all give an empty list.
        if (!ok || row < 0 || row >= rows_ || (!rows.empty() && std::size_t(row) <= rows.back()))
            return {};
        rows.push_back(std::size_t(row));
    }
    return rows;
}

bool FrameStripModel::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                      const QModelIndex&) const
{
    return action == Qt::MoveAction && !DraggedRows(data).empty();
}

bool FrameStripModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                                   const QModelIndex& parent)
{
    if (!canDropMimeData(data, action, row, column, parent))
        return false;
    std::vector<std::size_t> dragged = DraggedRows(data);
    // Dropped onto a frame, or past the end: before that frame, or last.
    int gap = row >= 0 ? row : parent.isValid() ? parent.row() : rows_;
    // The gap is clamped to between 0 and the number of rows.
    gap = std::clamp(gap, 0, rows_);
    // MoveFramesTo takes only the gap, so the dragged rows are first made the document's choice,
    // keeping its current frame.
    document_.Choose(std::move(dragged), document_.Current());
    // The drop counts as done only when MoveFramesTo returns an empty value.
    return document_.MoveFramesTo(static_cast<std::size_t>(gap)).isEmpty();
}
