#!/usr/bin/env bash
# Sets up a Debian 12 machine for Zelvan, builds it, and then either opens the
# window or runs the whole test suite.
#
#   ./setup.sh open    install what is missing, build, open the window
#   ./setup.sh test    install what is missing, build, run all tests (also
#                      under the sanitizers)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")"

# What building, packaging and running needs: the Debian package finds its
# library dependencies with dpkg-shlibdeps (dpkg-dev) and file. Text onto the
# board is drawn in xfonts-base's bitmap fonts through FreeType; animations
# are written as GIF through giflib.
build_packages=(
    cmake ninja-build g++ pkg-config dpkg-dev file
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    fonts-dejavu-core fonts-liberation2 qt6-translations-l10n
    libfreetype-dev libgif-dev xfonts-base
)
# What the test suite needs besides; the end-to-end tests run under a window
# manager (openbox), as on a desktop.
test_packages=(
    xvfb xauth dbus at-spi2-core python3-pyatspi xdotool x11-apps x11-utils xclip openbox
    desktop-file-utils appstream locales libc-l10n
    lintian libglib2.0-bin xdg-utils shared-mime-info
    clang libclang-rt-14-dev
)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "$0: installing the missing packages needs root; run it as root, or with sudo" >&2
        exit 1
    fi
}

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        as_root apt-get update -q
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"
    fi
}

# The German locale, in which the tests read the C library's error texts.
german_locale() {
    locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' && return
    if grep -q '^# *de_DE\.UTF-8 UTF-8' /etc/locale.gen; then
        as_root sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    else
        echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    as_root locale-gen
}

build() {
    cmake --preset "$1"
    cmake --build --preset "$1"
}

# Read by packaging/cross-package for its package lists and helpers only.
[ "${BASH_SOURCE[0]}" = "$0" ] || return 0

case "${1:-}" in
    open)
        install_missing "${build_packages[@]}"
        build release
        exec build/release/app/zelvan
        ;;
    test)
        install_missing "${build_packages[@]}" "${test_packages[@]}"
        german_locale
        # The whole suite, then the whole suite again with AddressSanitizer
        # and UndefinedBehaviorSanitizer, then the fuzz targets over their
        # seed corpus.
        for preset in default asan fuzz; do
            build "$preset"
            ctest --preset "$preset"
        done
        ;;
    *)
        echo "usage: $0 open | test" >&2
        exit 2
        ;;
esac
