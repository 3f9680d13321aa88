# Included by cpack once for each generator. Without dpkg-shlibdeps, or
# without file (with which cpack picks the executables for it), the Debian
# package would depend on none of its libraries: it would install and not
# start. Refused here instead. They are looked for on the PATH, where a
# person who installed them finds them too.
if(CPACK_GENERATOR STREQUAL "DEB")
    set(missing "")
    foreach(tool dpkg-shlibdeps file)
        find_program(found_${tool} ${tool} NO_CACHE NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
        if(NOT found_${tool})
            list(APPEND missing ${tool})
        endif()
    endforeach()
    if(missing)
        list(JOIN missing " and " named)
        message(FATAL_ERROR "The Debian package needs ${named} to find its library dependencies; "
            "install dpkg-dev and file (./setup.sh installs them) and run cpack again.")
    endif()
endif()

# dpkg-shlibdeps takes the architecture whose libraries it looks up from the
# environment; a package for another machine sets it (DebianPackage.cmake),
# and objdump is then that machine's too.
if(CPACK_GENERATOR STREQUAL "DEB" AND CPACK_DEBIAN_PACKAGE_ARCHITECTURE)
    set(ENV{DEB_HOST_ARCH} ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE})
endif()
