# The version a build carries, so that each newer build installs over an older
# one:
#   a commit tagged v1.2.3 or 1.2.3     1.2.3
#   any other commit                    <last tag's version, else FALLBACK>+git<count>.<hash>
#   a source tree that is no checkout   FALLBACK
# <count> is the number of commits up to and including HEAD, from the root:
# it grows with every commit, also across a new tag, so the versions of later
# builds sort after earlier ones for dpkg as well.
#
#   zelvan_version(SOURCE_DIR <dir> FALLBACK <version>
#                  VERSION <var> DATE <var> WATCH <var>)
# DATE: the commit's day (YYYY-MM-DD), empty without git. WATCH: the git
# files that change with a new commit, branch or tag, for the caller to
# reconfigure on.
function(zelvan_version)
    cmake_parse_arguments(PARSE_ARGV 0 ARG "" "SOURCE_DIR;FALLBACK;VERSION;DATE;WATCH" "")
    set(version ${ARG_FALLBACK})
    set(date "")
    set(watch "")

    find_package(Git QUIET)
    if(GIT_FOUND)
        macro(git out)
            execute_process(COMMAND ${GIT_EXECUTABLE} -C ${ARG_SOURCE_DIR} ${ARGN}
                OUTPUT_VARIABLE ${out} RESULT_VARIABLE git_status
                OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        endmacro()
        # Only the project's own checkout counts, not one it was unpacked into.
        git(top rev-parse --show-toplevel)
        if(git_status EQUAL 0)
            file(REAL_PATH "${top}" top)
            file(REAL_PATH "${ARG_SOURCE_DIR}" source)
        endif()
        if(git_status EQUAL 0 AND top STREQUAL source)
            git(count rev-list --count HEAD)
        endif()
        if(git_status EQUAL 0 AND top STREQUAL source)
            git(hash rev-parse --short=10 HEAD)
            git(date log -1 --format=%cs HEAD)
            git(tags tag --points-at HEAD)
            git(last describe --tags --abbrev=0 --match v[0-9]* --match [0-9]*)
            set(tag_version "")
            string(REPLACE "\n" ";" tags "${tags}")
            foreach(tag IN LISTS tags)
                if(tag MATCHES "^v?([0-9]+\\.[0-9]+\\.[0-9]+)$")
                    set(tag_version ${CMAKE_MATCH_1})
                endif()
            endforeach()
            if(tag_version)
                set(version ${tag_version})
            else()
                set(base ${ARG_FALLBACK})
                if(last MATCHES "^v?([0-9]+\\.[0-9]+\\.[0-9]+)$")
                    set(base ${CMAKE_MATCH_1})
                endif()
                set(version ${base}+git${count}.${hash})
            endif()

            # HEAD names the branch, whose ref moves with each commit: loose,
            # or packed after a clean-up. New tags land in refs/tags.
            git(branch symbolic-ref -q HEAD)
            set(paths HEAD packed-refs refs/tags)
            if(branch)
                list(APPEND paths ${branch})
            endif()
            foreach(path IN LISTS paths)
                git(file rev-parse --path-format=absolute --git-path ${path})
                if(EXISTS "${file}")
                    list(APPEND watch ${file})
                endif()
            endforeach()
        endif()
    endif()

    set(${ARG_VERSION} ${version} PARENT_SCOPE)
    set(${ARG_DATE} "${date}" PARENT_SCOPE)
    set(${ARG_WATCH} "${watch}" PARENT_SCOPE)
endfunction()
