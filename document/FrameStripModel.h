#pragma once

#include "Sequence.h"

#include <QAbstractListModel>

class PatternDocument;

// The frames of the document's sequence as the rows of a list, for the
// strip of the sequence window: row n is frame n + 1. Its display, tooltip
// and accessible text is "Bild 3 von 12, 200 ms". A frame is dragged as its
// number (FrameMimeType), and dropping it between two frames moves it there
// through the document, as one undo step.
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
    // `row` is where the frame goes among the frames as they are, before
    // it is taken out: 0 before the first, rowCount() after the last.
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;

private:
    static int DraggedRow(const QMimeData* data);

    PatternDocument& document_;
    int rows_;
};
