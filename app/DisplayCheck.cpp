/*
 * Checks, before the application object exists and only on Unix systems other than macOS, whether
 * the window could find a display, so that a German reason can be printed in place of Qt's. The
 * platform list starts from QT_QPA_PLATFORM and is replaced by each -platform argument. A display
 * counts as named by DISPLAY, WAYLAND_DISPLAY, WAYLAND_SOCKET or -display.
 */
#include "DisplayCheck.h"

#include "QtOptions.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

bool IsSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Qt tries each platform of a list "wayland;xcb" in turn, each with its
// options after ':'. None given is the desktop's own: X11 or Wayland.
bool NeedsDisplayServer(std::string_view platforms)
{
    while (!platforms.empty()) {
        const std::size_t end = platforms.find(';');
        // Each name ends at the first ";" or ":". "xcb:x;offscreen" gives "xcb", then "offscreen",
        // which returns false. An empty list returns true, the desktop's own platform.
        const std::string_view name = platforms.substr(0, std::min(end, platforms.find(':')));
        if (name != "xcb" && !name.starts_with("wayland"))
            return false;
        platforms.remove_prefix(end == std::string_view::npos ? platforms.size() : end + 1);
    }
    return true;
}

} // namespace

QString NoDisplayFault(int argc, const char* const* argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    const char* fromEnvironment = std::getenv("QT_QPA_PLATFORM");
    std::string_view platforms = fromEnvironment != nullptr ? fromEnvironment : "";
    bool displayNamed = IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY") || IsSet("WAYLAND_SOCKET");
    // As Qt reads them: the last -platform counts.
    for (int at = 1; at + 1 < argc && std::strcmp(argv[at], "--") != 0; ++at) {
        const QtOption* option = QtOptionOf(argv[at]);
        if (option == nullptr || option->value == nullptr)
            continue;
        const std::string_view value = argv[++at];
        if (std::strcmp(option->name, "platform") == 0)
            platforms = value;
        displayNamed = displayNamed || std::strcmp(option->name, "display") == 0;
    }
    if (displayNamed || !NeedsDisplayServer(platforms))
        return {};
    return QStringLiteral("Es wurde keine Anzeige gefunden, auf der das Fenster erscheinen kann: weder DISPLAY noch "
                          "WAYLAND_DISPLAY ist gesetzt. --print-lines, --export, --gif und --png brauchen keine "
                          "Anzeige.");
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return {};
#endif
}
