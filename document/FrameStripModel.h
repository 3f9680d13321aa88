#pragma once

#include "Sequence.h"

#include <QAbstractListModel>

#include <cstddef>
#include <vector>

class PatternDocument;

// The frames of the document's sequence as the rows of a list, for the
// strip of the sequence window: row n is frame n + 1. Its display, tooltip
// and accessible text is "Bild 3 von 12, 200 ms". Frames are dragged as
// their numbers (FrameMimeType), and dropping them between two frames moves
// them there together through the document, as one undo step.
class FrameStripModel : public QAbstractListModel {
    Q_OBJECT

public:
    static constexpr const char* FrameMimeType = "application/x-de.zelvan.frame";

    // The document must outlive the model.
    FrameStripModel(PatternDocument& document, QObject* parent);

    const SequenceFrame& Frame(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    Qt::DropActions supportedDropActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    // `row` is where the frames go among the frames as they are, before
    // they are taken out: 0 before the first, rowCount() after the last.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    // The rows dragged, ascending; empty when the data holds none of them.
    std::vector<std::size_t> DraggedRows(const QMimeData* data) const;

    PatternDocument& document_;
    int rows_;
};
