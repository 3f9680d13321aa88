#pragma once

#include <QLabel>

// The path of the pattern file (Label2). Its text is the whole path; a path
// wider than the label is shown shortened in the middle with "…", so that
// the file's name stays in sight, and the whole path is the tooltip. Both
// show the path as plain text, whatever characters it holds, with its
// control characters written out as VisiblePath writes them.
class PathLabel : public QLabel {
    Q_OBJECT

public:
    explicit PathLabel(QWidget* parent);

    void SetPath(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;
};
