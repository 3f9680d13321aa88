/*
 * Hands the file named on the command line to the window's load, skipping an empty name.
 */
#include "OpenFromCommandLine.h"

#include "form/Form1.h"

void OpenFromCommandLine(Form1& window, const QString& file)
{
    if (!file.isEmpty())
        window.LoadFile(file);
}
