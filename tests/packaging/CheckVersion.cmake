# The version of a build from a throwaway checkout, commit by commit and tag
# by tag: its form, that it grows for dpkg, and the files that configure
# again on a new commit.
#
#   cmake -D VERSION_MODULE=<Version.cmake> -D WORK_DIR=... [-D DPKG=...] -P CheckVersion.cmake

include(${VERSION_MODULE})
find_package(Git REQUIRED)

set(tree ${WORK_DIR}/tree)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${tree})

function(run)
    execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${tree} RESULT_VARIABLE status
        OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${ARGN}: ${err}")
    endif()
endfunction()
function(commit)
    file(APPEND ${tree}/counted "x\n")
    run(${GIT_EXECUTABLE} add counted)
    run(${GIT_EXECUTABLE} -c user.name=Zelvan -c user.email=zelvan@zelvan.example -c commit.gpgsign=false commit -q -m next)
endfunction()
set(last "")
# The version of the tree now must match `pattern` and sort after the last.
function(expect what pattern)
    zelvan_version(SOURCE_DIR ${tree} FALLBACK 1.0.0 VERSION version DATE date WATCH watch)
    if(NOT version MATCHES "^${pattern}$")
        message(FATAL_ERROR "${what}: version ${version} does not match ${pattern}")
    endif()
    if(DPKG AND last)
        execute_process(COMMAND ${DPKG} --compare-versions ${version} gt ${last} RESULT_VARIABLE later)
        if(NOT later EQUAL 0)
            message(FATAL_ERROR "${what}: dpkg does not take ${version} for later than ${last}")
        endif()
    endif()
    message(STATUS "${what}: ${version}")
    set(last ${version} PARENT_SCOPE)
    set(date "${date}" PARENT_SCOPE)
    set(watch "${watch}" PARENT_SCOPE)
endfunction()

expect("no checkout" "1\\.0\\.0")
if(NOT date STREQUAL "" OR NOT watch STREQUAL "")
    message(FATAL_ERROR "no checkout: dated '${date}', watching '${watch}'")
endif()

run(${GIT_EXECUTABLE} init -q -b main)
commit()
expect("first commit" "1\\.0\\.0\\+git1\\.[0-9a-f]+")
if(NOT date MATCHES "^[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]$")
    message(FATAL_ERROR "first commit: dated '${date}'")
endif()
# A new commit moves the branch's ref, among the files watched.
set(watched_ref "")
foreach(file IN LISTS watch)
    if(file MATCHES "/refs/heads/main$")
        set(watched_ref ${file})
    endif()
endforeach()
if(NOT watched_ref)
    message(FATAL_ERROR "the branch's ref is not watched: ${watch}")
endif()
file(READ ${watched_ref} before)
commit()
file(READ ${watched_ref} after)
if(before STREQUAL after)
    message(FATAL_ERROR "a commit left the watched ref ${watched_ref} as it was")
endif()
expect("second commit" "1\\.0\\.0\\+git2\\.[0-9a-f]+")

# The same commit: the same version.
set(last "")
run(${GIT_EXECUTABLE} tag latest)
expect("a tag that names no version" "1\\.0\\.0\\+git2\\.[0-9a-f]+")

commit()
run(${GIT_EXECUTABLE} tag v1.2.3)
expect("tagged v1.2.3" "1\\.2\\.3")
commit()
expect("after the tag" "1\\.2\\.3\\+git4\\.[0-9a-f]+")
# Packed refs (after git gc) still count.
run(${GIT_EXECUTABLE} pack-refs --all)
commit()
run(${GIT_EXECUTABLE} tag 2.0.0)
expect("tagged 2.0.0, refs packed" "2\\.0\\.0")
commit()
expect("after the second tag" "2\\.0\\.0\\+git6\\.[0-9a-f]+")

# Unpacked into a folder of another checkout, the tree is no checkout of its own.
file(MAKE_DIRECTORY ${tree}/inner)
zelvan_version(SOURCE_DIR ${tree}/inner FALLBACK 1.0.0 VERSION version DATE date WATCH watch)
if(NOT version STREQUAL "1.0.0")
    message(FATAL_ERROR "a tree inside another checkout took its version ${version}")
endif()
