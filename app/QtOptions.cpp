/*
 * Holds the table of Qt's command-line options and finds an argument's option by its name,
 * whatever its dashes or attached value. QtArguments rebuilds argv for QApplication: an option
 * that takes a value and is written as name=value becomes two arguments, "-name" and the value,
 * and a value given separately is copied as it stands, even one that starts with a dash. After a
 * lone "--" nothing is looked up. The object owns the strings its char pointers point into, so it
 * must outlive every use of Count() and Values().
 */
#include "QtOptions.h"

#include <array>

namespace {

constexpr std::array<QtOption, 22> options{{
    {"platform", "PLATTFORM[:OPTIONEN]", "Qt: die Plattform, auf der das Fenster erscheint (xcb, wayland, offscreen …)."},
    {"platformpluginpath", "ORDNER", "Qt: der Ordner, in dem Qt die Plattform sucht."},
    {"platformtheme", "THEMA", "Qt: das Thema der Plattform für Dialoge, Symbole und Farben."},
    {"plugin", "PLUGIN", "Qt: lädt ein weiteres Plugin, etwa für ein Eingabegerät."},
    {"qwindowgeometry", "GEOMETRIE", "Qt: Größe und Lage des Fensters, etwa 600x400+10+10."},
    {"qwindowicon", "DATEI", "Qt: das Symbol des Fensters.", true},
    {"qwindowtitle", "TITEL", "Qt: der Titel des Fensters."},
    {"reverse", nullptr, "Qt: ordnet das Fenster von rechts nach links an."},
    {"session", "SITZUNG", "Qt: die Sitzung, in der die Sitzungsverwaltung das Programm wieder startet."},
    {"style", "STIL", "Qt: der Stil der Bedienelemente, etwa Fusion."},
    {"stylesheet", "DATEI", "Qt: ein Style Sheet für die Bedienelemente.", true},
    {"widgetcount", nullptr, "Qt: meldet beim Beenden, wie viele Bedienelemente es noch und höchstens gab."},
    {"testability", nullptr, "Qt: lädt die Erweiterung für Testwerkzeuge."},
    {"qmljsdebugger", "PARAMETER", "Qt: die Parameter des QML-Debuggers."},
    {"display", "ANZEIGE", "X11: der X-Server und sein Bildschirm, etwa :0."},
    {"geometry", "GEOMETRIE", "X11: wie -qwindowgeometry."},
    {"title", "TITEL", "X11: wie -qwindowtitle."},
    {"icon", "DATEI", "X11: wie -qwindowicon.", true},
    {"name", "NAME", "X11: der Name des Programms für die Ressourcen des X-Servers."},
    {"visual", "ID", "X11: die Nummer des Visuals, in dem das Fenster erscheint."},
    {"nograb", nullptr, "X11: übernimmt Maus und Tastatur nie allein."},
    {"dograb", nullptr, "X11: übernimmt Maus und Tastatur allein, auch unter einem Debugger."},
}};

// "-name", "--name" or "-name=value": the name.
std::string_view NameOf(std::string_view argument)
{
    // Fewer than two characters or no leading dash gives an empty name, which QtOptionOf never
    // matches.
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    // Without '=', find gives npos and substr keeps the rest: "--style=Fusion" and "-style" both
    // give "style".
    return argument.substr(0, argument.find('='));
}

} // namespace

std::span<const QtOption> QtOptions()
{
    return options;
}

const QtOption* QtOptionOf(std::string_view argument)
{
    const std::string_view name = NameOf(argument);
    for (const QtOption& option : options)
        if (!name.empty() && name == option.name)
            return &option;
    return nullptr;
}

QtArguments::QtArguments(int argc, const char* const* argv)
{
    bool filesOnly = false;
    for (int at = 0; at < argc; ++at) {
        const std::string_view argument = argv[at];
        // argv[0], the program's name, is never looked up.
        const QtOption* option = at > 0 && !filesOnly ? QtOptionOf(argument) : nullptr;
        const std::size_t equals = argument.find('=');
        // "--style=Fusion" becomes "-style", "Fusion"; a switch written with '=', such as
        // "-reverse=x", falls through and is passed on whole.
        if (option != nullptr && option->value != nullptr && equals != std::string_view::npos) {
            arguments_.emplace_back(std::string("-") + option->name);
            arguments_.emplace_back(argument.substr(equals + 1));
            continue;
        }
        arguments_.emplace_back(argument);
        // The "--" itself is kept; only the arguments after it skip the lookup.
        filesOnly = filesOnly || (at > 0 && argument == "--");
        // The next argument is this option's value, whatever it looks like.
        if (option != nullptr && option->value != nullptr && at + 1 < argc)
            arguments_.emplace_back(argv[++at]);
    }
    // Pointers are taken only once arguments_ has stopped growing, since a reallocation moves the
    // strings and their buffers.
    for (std::string& argument : arguments_)
        pointers_.push_back(argument.data());
    // Leaves out the null pointer appended next.
    count_ = static_cast<int>(arguments_.size());
    // argv ends in a null pointer; Qt may look for it.
    pointers_.push_back(nullptr);
}
