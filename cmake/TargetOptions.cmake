# The compiler's and linker's options of Zelvan's own targets: the warnings,
# the 64-bit file calls, the Debian hardening and the sanitizers, set on each
# target that compiles or links, not on the whole tree, so a target brought
# in from elsewhere (Qt's, CMake's own checks) keeps its own.
#
# zelvan_target_options(<target>) sets them on one target;
# zelvan_options_below(<folder>) on every target made in that folder and
# the folders below it, which the top CMakeLists.txt calls once at its end.

function(zelvan_target_options target)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
        return()
    endif()
    get_target_property(imported ${target} IMPORTED)
    if(imported)
        return()
    endif()

    if(MSVC)
        target_compile_options(${target} PRIVATE /W4 $<$<BOOL:${ZELVAN_WARNINGS_AS_ERRORS}>:/WX>)
    else()
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic
            $<$<BOOL:${ZELVAN_WARNINGS_AS_ERRORS}>:-Werror>)
        # On a 32-bit system (armhf) a folder listed or a file looked at on a
        # disk with large inode numbers fails without the 64-bit file calls,
        # which Qt itself is built with.
        target_compile_definitions(${target} PRIVATE _FILE_OFFSET_BITS=64)
    endif()

    if(ZELVAN_HARDEN AND NOT MSVC)
        # The checked functions need the optimiser; a Debug build would only warn.
        target_compile_definitions(${target} PRIVATE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
        target_compile_options(${target} PRIVATE -fstack-protector-strong -Wformat -Werror=format-security)
        if(NOT APPLE AND NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "OBJECT_LIBRARY")
            target_link_options(${target} PRIVATE LINKER:-z,relro LINKER:-z,now)
        endif()
    endif()

    if(ZELVAN_SANITIZE OR ZELVAN_FUZZ)
        target_compile_options(${target} PRIVATE ${zelvan_sanitizer_flags})
        if(NOT type STREQUAL "STATIC_LIBRARY" AND NOT type STREQUAL "OBJECT_LIBRARY")
            target_link_options(${target} PRIVATE -fsanitize=address,undefined)
        endif()
    endif()
    if(ZELVAN_FUZZ)
        target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
endfunction()

function(zelvan_options_below folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
        zelvan_target_options(${target})
    endforeach()
    get_property(folders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(below ${folders})
        zelvan_options_below(${below})
    endforeach()
endfunction()
