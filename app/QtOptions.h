#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Qt's own command-line options, which QApplication takes out of the
// arguments it is given: with one dash or two, a value as the next argument
// where the option takes one. Some act only on X11.
struct QtOption {
    const char* name;
    const char* value;        // the value's name in the help; null for a switch
    const char* description;  // for --help-all
    bool readsFile = false;   // Qt reads the file its value names
};

std::span<const QtOption> QtOptions();

// The Qt option that `argument` ("-name", "--name" or "-name=value") names;
// null for any other argument.
const QtOption* QtOptionOf(std::string_view argument);

// The arguments as QApplication is to get them: a Qt option's value given as
// "--name=value", which Qt itself does not read for most of its options, as
// "-name" followed by the value. Up to a lone "--" only; after it, every
// argument is a file.
class QtArguments {
public:
    QtArguments(int argc, const char* const* argv);

    // For QApplication, which keeps both: valid as long as this object.
    int& Count() { return count_; }
    char** Values() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
    int count_ = 0;
};
