#pragma once

#include <QString>

// Qt reads the file given to -stylesheet, -qwindowicon or -icon while the
// window's application object is made, whatever it is: a FIFO would hold
// the start for good, /dev/zero would fill the memory. So each is looked at
// first, as the program's own files are: empty when each is a regular file
// of at most 1 MiB, else what is wrong, for a person. Takes the arguments as
// QtArguments gives them, each such option's value as the next argument.
QString QtOptionFilesFault(int argc, const char* const* argv);
