# A pin that the archive has moved past: cmake -DSOURCE=<source> -DSCRATCH=<folder> -DGENERATOR=<generator> -P <this>
# The archive's own lists tell what it has, and nothing is downloaded: a package that it would take is already
# unpacked, as far as the stamp says.

cmake_minimum_required(VERSION 3.25)
include(${SOURCE}/cmake/debian-version.cmake)

set(package libreoffice-help-eu)
execute_process(COMMAND apt-cache madison ${package} OUTPUT_VARIABLE listing ERROR_QUIET)
if(NOT listing MATCHES "^ *${package} *\\| *([^ |]+)")
    message("Skipped: the archive lists no ${package}; `apt-get update` fetches its lists")
    return()
endif()
# The newest comes first.
set(newest "${CMAKE_MATCH_1}")
string(REGEX REPLACE "-[^-]+$" "" upstream "${newest}")
string(REGEX REPLACE "^[0-9]+:" "" without_epoch "${newest}")
set(lacking "${upstream}-0")

set(faults "")
macro(expect what actual expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        list(APPEND faults "${what}: '${actual}', not '${expected}'")
    endif()
endmacro()

foreach(case IN ITEMS "${newest}>${newest}" "${lacking}>${newest}" "${newest}+z>" "${upstream}.1-1>"
        "${without_epoch}>")
    string(REPLACE ">" ";" case "${case}")
    list(GET case 0 pinned)
    list(LENGTH case fields)
    set(expected "")
    if(fields GREATER 1)
        list(GET case 1 expected)
    endif()
    koralu_debian_version(taken ${package} ${pinned})
    expect("${pinned} gives" "${taken}" "${expected}")
endforeach()

# A build folder that has the newest unpacked and recorded, whose pin then changes.
set(project ${SCRATCH}/project)
set(build ${SCRATCH}/build)
file(REMOVE_RECURSE ${SCRATCH})
file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)\nproject(pins NONE)\n"
    "include(${SOURCE}/cmake/data.cmake)\nkoralu_unpack(root FEEDS \"the help\" ${package})\n")
file(WRITE ${project}/data/debian-packages.txt "${package} ${newest}\n")
file(WRITE ${build}/packages/${package}.unpacked "${newest}")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${build} -G ${GENERATOR}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
expect("the first configuration fails" "${failed}" 0)
set(record ${build}/share/doc/koralu/sources)
file(READ ${record} text)
expect("the record of the pin" "${text}" "Package: ${package}\nVersion: ${newest}\nFrom: Debian\nFeeds: the help\n\n")

# Building configures again, since the pins changed.
file(WRITE ${project}/data/debian-packages.txt "${package} ${lacking}\n")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
expect("the build with a lacking revision fails" "${failed}" 0)
string(REGEX MATCHALL "[^\n]*${lacking}[^\n]*\n" said "${output}")
string(CONCAT saying "-- The archive no longer has ${package} ${lacking}: taking ${newest}, a later Debian revision "
    "of the same upstream version\n")
expect("what it says" "${said}" "${saying}")
file(READ ${record} text)
expect("the record of a lacking revision" "${text}"
    "Package: ${package}\nVersion: ${newest}\nPinned: ${lacking}\nFrom: Debian\nFeeds: the help\n\n")

file(WRITE ${project}/data/debian-packages.txt "${package} ${upstream}.1-1\n")
execute_process(COMMAND ${CMAKE_COMMAND} --build ${build}
    OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE failed)
if(NOT failed OR NOT output MATCHES "The archive has no ${package} ")
    list(APPEND faults "another upstream version does not stop the build: ${output}")
endif()

if(faults)
    list(JOIN faults "\n" faults)
    message(FATAL_ERROR "${faults}")
endif()
