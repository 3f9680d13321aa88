# cpack must refuse a Debian package when dpkg-shlibdeps or file is missing,
# naming what is missing, before it installs or packs anything.
#
#   cmake -D CPACK=... -D CONFIG=<CPackConfig.cmake> -D WORK_DIR=... [-D FILE_TOOL=...]
#         -P CheckPackageRefusal.cmake

function(expect_refusal what path)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env PATH=${path} ${CPACK} -G DEB --config ${CONFIG} -B ${WORK_DIR}/out
        WORKING_DIRECTORY ${WORK_DIR}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(said "${out}${err}")
    # CMake wraps the message; its words count, not where the lines break.
    string(REGEX REPLACE "[ \n]+" " " said_flat "${said}")
    if(status EQUAL 0)
        message(FATAL_ERROR "${what}: cpack made a package:\n${said}")
    endif()
    if(NOT said_flat MATCHES "needs ${ARGN} to find its library dependencies")
        message(FATAL_ERROR "${what}: cpack did not name what is missing (${ARGN}):\n${said}")
    endif()
    if(said MATCHES "Install project")
        message(FATAL_ERROR "${what}: cpack installed the project before refusing:\n${said}")
    endif()
    message(STATUS "${what}: refused")
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/bare ${WORK_DIR}/with-file)
expect_refusal("neither tool" ${WORK_DIR}/bare "dpkg-shlibdeps and file")
if(FILE_TOOL)
    file(CREATE_LINK ${FILE_TOOL} ${WORK_DIR}/with-file/file SYMBOLIC)
    expect_refusal("file only" ${WORK_DIR}/with-file "dpkg-shlibdeps")
endif()
