#pragma once

#include <QString>

// Where the window reports a failed load or save, given to the window so that
// tests can record the message instead of showing a message box.
class FailureReport {
public:
    virtual ~FailureReport() = default;

    virtual void ReportFailure(const QString& message) = 0;
};
