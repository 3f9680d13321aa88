#pragma once

#include "files/FailureReport.h"

#include <QStringList>

// Keeps every failure message the window reports.
class RecordingReport : public FailureReport {
public:
    QStringList messages;

    void ReportFailure(const QString& message) override { messages.append(message); }
};
