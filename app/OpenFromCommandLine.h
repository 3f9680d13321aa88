#pragma once

#include <QString>

class Form1;

// Loads the pattern file named on the command line as the load command does
// after its dialog: Label2 shows the path, a failure goes to the window's
// report and the window stays open. An empty name loads nothing.
void OpenFromCommandLine(Form1& window, const QString& file);
