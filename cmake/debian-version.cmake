# Which version of a pinned Debian package the archive can give. Apart from data.cmake so that it can be run alone.

# koralu_debian_version(<variable> <package> <pinned>)
# Sets the variable to the pinned version while the archive has it. Debian's archive keeps only current versions, and a
# security update replaces a revision for good, so once the pinned one is gone the newest later Debian revision of the
# same upstream version (and epoch) stands for it. Anything else is a new upstream version, whose data has to be read
# before it is pinned: then the variable is empty, as it is when the archive lists nothing of the package.
function(koralu_debian_version variable package pinned)
    execute_process(COMMAND apt-cache madison ${package}
        OUTPUT_VARIABLE listing ERROR_QUIET RESULT_VARIABLE failed)
    set(${variable} "" PARENT_SCOPE)
    if(failed)
        return()
    endif()
    # The version without its Debian revision, which begins at the last hyphen. A native package has none.
    if(NOT pinned MATCHES "^(.+)-[^-]+$")
        set(upstream "")
    else()
        set(upstream "${CMAKE_MATCH_1}")
    endif()
    set(taken "")
    string(REPLACE "\n" ";" lines "${listing}")
    foreach(line IN LISTS lines)
        # "package | version | where", of binary packages only.
        if(NOT line MATCHES "^ *([^ |]+) *\\| *([^ |]+) *\\|.* Packages *$" OR NOT CMAKE_MATCH_1 STREQUAL package)
            continue()
        endif()
        set(version "${CMAKE_MATCH_2}")
        if(version STREQUAL pinned)
            set(${variable} "${pinned}" PARENT_SCOPE)
            return()
        endif()
        if(upstream AND version MATCHES "^(.+)-[^-]+$" AND CMAKE_MATCH_1 STREQUAL upstream)
            if(taken)
                set(than "${taken}")
            else()
                set(than "${pinned}")
            endif()
            execute_process(COMMAND dpkg --compare-versions ${version} gt ${than} RESULT_VARIABLE older)
            if(NOT older)
                set(taken "${version}")
            endif()
        endif()
    endforeach()
    set(${variable} "${taken}" PARENT_SCOPE)
endfunction()
