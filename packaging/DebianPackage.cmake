# The Debian package, made by `cpack -G DEB` in a release build folder.
set(CPACK_PACKAGE_NAME zelvan)
set(CPACK_PACKAGE_VENDOR "The Zelvan developers")
set(CPACK_PACKAGE_CONTACT "The Zelvan developers <zelvan@zelvan.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION [[
Zelvan switches the 120 LEDs of the Dravik board on and off on a grid of
numbered toggles, shows the pattern on a picture of the board and writes the
twelve program lines to paste into the board's own program. Patterns are saved
and loaded as small .LED text files. The interface is German.]])
set(CPACK_PACKAGE_VERSION ${ZELVAN_VERSION})
set(CPACK_STRIP_FILES ON)
# Read by cpack before it builds anything: refuses a Debian package that could
# not find its library dependencies.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/CPackChecks.cmake)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
# dpkg-shlibdeps reads the libraries the executable links and names their
# packages, and adds them to the packages named here. The window is laid out
# for Arial's widths, which Liberation Sans shares; Qt's own dialogs speak
# German only with Qt's translations, and the system's error texts only with
# the C library's. Text goes onto the board in xfonts-base's bitmap fonts,
# which are read as files, so no library names them; Debian has X font
# packages recommended, not depended on, and without them the text command
# says that no font is there.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, libc-l10n, xfonts-base")
# The type of .LED files and the desktop entry that opens them reach the
# desktop's databases through the file triggers of shared-mime-info and
# desktop-file-utils, which run wherever those are installed; where they are
# not, no program reads those databases. So the package needs neither.

# A build for another machine makes that machine's package: the
# architecture is the one of the multiarch libraries it was built against
# (named by their triplet), and dpkg-shlibdeps looks them up there
# (CPackChecks.cmake hands it the architecture).
if(CMAKE_CROSSCOMPILING AND UNIX AND NOT APPLE)
    if(NOT CMAKE_LIBRARY_ARCHITECTURE)
        message(FATAL_ERROR "Cross-compiling for Debian: the toolchain file must set CMAKE_LIBRARY_ARCHITECTURE "
            "to the target's triplet (aarch64-linux-gnu, arm-linux-gnueabihf)")
    endif()
    find_program(DPKG_ARCHITECTURE dpkg-architecture REQUIRED)
    execute_process(
        COMMAND ${DPKG_ARCHITECTURE} --host-type ${CMAKE_LIBRARY_ARCHITECTURE} --query DEB_HOST_ARCH
        OUTPUT_VARIABLE deb_architecture
        OUTPUT_STRIP_TRAILING_WHITESPACE
        ERROR_QUIET
        COMMAND_ERROR_IS_FATAL ANY)
    set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${deb_architecture})
endif()

include(CPack)
