#pragma once

#include <QString>

// Qt reads the file given to -stylesheet, -qwindowicon or -icon while the
// window's application object is made, whatever it is: a FIFO would hold
// the start for good, /dev/zero would fill the memory. And it reads on what
// that file names: the images a style sheet's url() names, the files an SVG
// icon's <image> names. So each is looked at first, as the program's own
// files are: empty when each is a regular file of at most 1 MiB (an icon
// unpacked, too) that names no file outside it (a style sheet may name the
// program's own resources, ":/..."), else what is wrong, for a person.
// Takes the arguments as QtArguments gives them, each such option's value
// as the next argument.
QString QtOptionFilesFault(int argc, const char* const* argv);
