# Installs the build into an empty folder as the package would lay it out under
# /usr, checks each file sits where the desktop looks for it, that the desktop
# entry names the installed program, icon and file types, that the compressed
# files are compressed as Debian wants them, and lets AppStream check that the
# metainfo and the desktop entry of that tree agree.
#
#   cmake -D BUILD_DIR=... -D CONFIG=... -D STAGE_DIR=... -D APP_ID=...
#         -D APPSTREAMCLI=... -P CheckInstallTree.cmake

file(REMOVE_RECURSE ${STAGE_DIR})
set(ENV{DESTDIR} ${STAGE_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --config "${CONFIG}" --prefix /usr
    RESULT_VARIABLE install_result)
if(NOT install_result EQUAL 0)
    message(FATAL_ERROR "Installing the build failed: ${install_result}")
endif()

set(expected_files
    usr/bin/zelvan
    usr/share/applications/${APP_ID}.desktop
    usr/share/icons/hicolor/scalable/apps/${APP_ID}.svg
    usr/share/metainfo/${APP_ID}.metainfo.xml
    usr/share/mime/packages/${APP_ID}.xml
    usr/share/man/man1/zelvan.1.gz
    usr/share/man/de/man1/zelvan.1.gz
    usr/share/doc/zelvan/copyright
    usr/share/doc/zelvan/changelog.gz)
file(GLOB_RECURSE installed_files RELATIVE ${STAGE_DIR} ${STAGE_DIR}/*)
list(SORT installed_files)
list(SORT expected_files)
if(NOT installed_files STREQUAL expected_files)
    string(REPLACE ";" "\n  " installed "${installed_files}")
    string(REPLACE ";" "\n  " expected "${expected_files}")
    message(FATAL_ERROR "Installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

# The desktop finds the program and the icon only by the names the entry gives.
file(STRINGS ${STAGE_DIR}/usr/share/applications/${APP_ID}.desktop exec_line REGEX "^Exec=")
file(STRINGS ${STAGE_DIR}/usr/share/applications/${APP_ID}.desktop icon_line REGEX "^Icon=")
string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" exec_name "${exec_line}")
string(REGEX REPLACE "^Icon=" "" icon_name "${icon_line}")
if(NOT EXISTS ${STAGE_DIR}/usr/bin/${exec_name})
    message(FATAL_ERROR "The desktop entry starts '${exec_name}', which is not installed")
endif()
if(NOT EXISTS ${STAGE_DIR}/usr/share/icons/hicolor/scalable/apps/${icon_name}.svg)
    message(FATAL_ERROR "The desktop entry shows the icon '${icon_name}', which is not installed")
endif()

# The entry opens the types of .LED and .LEDS files, and the tree teaches the
# desktop both, each with both spellings of its extension.
# Read whole: file(STRINGS) would escape the semicolons between the types.
file(READ ${STAGE_DIR}/usr/share/applications/${APP_ID}.desktop desktop_entry)
string(REGEX MATCH "\nMimeType=[^\n]*" mime_line "${desktop_entry}")
string(REGEX REPLACE "^\nMimeType=" "" mime_types "${mime_line}")
file(READ ${STAGE_DIR}/usr/share/mime/packages/${APP_ID}.xml mime_info)
set(expected_types "text/x-de.zelvan.led-pattern;text/x-de.zelvan.led-sequence;")
if(NOT mime_types STREQUAL expected_types)
    message(FATAL_ERROR "The desktop entry opens '${mime_types}', not '${expected_types}'")
endif()
foreach(type_and_globs "text/x-de.zelvan.led-pattern:LED:led" "text/x-de.zelvan.led-sequence:LEDS:leds")
    string(REPLACE ":" ";" parts "${type_and_globs}")
    list(GET parts 0 mime_type)
    list(GET parts 1 upper)
    list(GET parts 2 lower)
    string(REGEX MATCH "<mime-type type=\"${mime_type}\">.*</mime-type>" defined "${mime_info}")
    string(REGEX REPLACE "</mime-type>.*" "" defined "${defined}")
    if(defined STREQUAL "")
        message(FATAL_ERROR "The installed mime types do not define ${mime_type}")
    endif()
    foreach(extension ${upper} ${lower})
        if(NOT defined MATCHES "<glob pattern=\"\\*\\.${extension}\"/>")
            message(FATAL_ERROR "The mime type ${mime_type} has no glob *.${extension}")
        endif()
    endforeach()
endforeach()

# gzip -9n: the header holds no name and no time (so each build gives the same
# bytes) and says the best compression was used.
foreach(compressed usr/share/man/man1/zelvan.1.gz usr/share/man/de/man1/zelvan.1.gz usr/share/doc/zelvan/changelog.gz)
    file(READ ${STAGE_DIR}/${compressed} header LIMIT 9 HEX)
    if(NOT header STREQUAL "1f8b08000000000002")
        message(FATAL_ERROR "${compressed} is not compressed with gzip -9n: its header is ${header}")
    endif()
endforeach()

if(NOT APPSTREAMCLI)
    message("appstreamcli (appstream) is not installed; skipped")
    return()
endif()
execute_process(
    COMMAND ${APPSTREAMCLI} validate-tree --no-net --strict --explain ${STAGE_DIR}
    RESULT_VARIABLE validate_result)
if(NOT validate_result EQUAL 0)
    message(FATAL_ERROR "The installed tree does not validate: ${validate_result}")
endif()
