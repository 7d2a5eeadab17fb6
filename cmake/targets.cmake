# How a folder becomes a library, a test program or a benchmark.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(gtkmm REQUIRED IMPORTED_TARGET GLOBAL gtkmm-3.0)

# Two precompiled headers serve the whole tree: one for code with widgets and one for code without.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
foreach(kind core widgets)
    add_library(precompiled-${kind} OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_link_libraries(precompiled-${kind} PRIVATE PkgConfig::gtkmm)
    target_precompile_headers(precompiled-${kind} PRIVATE
        <algorithm> <chrono> <filesystem> <functional> <map> <memory> <optional> <ranges> <string> <thread> <vector>
        <glibmm.h> <cairomm/cairomm.h> <gdkmm/pixbuf.h>)
endforeach()
target_precompile_headers(precompiled-widgets PRIVATE <gtkmm.h>)

function(_koralu_configure target widgets uses packages)
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    list(TRANSFORM uses PREPEND koralu-)
    target_link_libraries(${target} PUBLIC ${uses} PkgConfig::gtkmm Threads::Threads)
    foreach(package IN LISTS packages)
        pkg_check_modules(${package} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
        target_include_directories(${target} SYSTEM PUBLIC ${${package}_INCLUDE_DIRS})
        target_link_libraries(${target} PUBLIC ${${package}_LINK_LIBRARIES})
    endforeach()
    if(widgets)
        target_precompile_headers(${target} REUSE_FROM precompiled-widgets)
    else()
        target_precompile_headers(${target} REUSE_FROM precompiled-core)
    endif()
endfunction()

# koralu_library(<name> [FLOOR <n>] [WIDGETS] [USES <folder>...] [PACKAGES <pkg-config name>...])
# Makes `koralu-<name>` of every source in and below this folder, main.cpp apart. script/check-floors reads FLOOR
# and WIDGETS.
function(koralu_library name)
    cmake_parse_arguments(arg WIDGETS FLOOR "USES;PACKAGES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(koralu-${name} STATIC ${sources})
    set_target_properties(koralu-${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
    _koralu_configure(koralu-${name} ${arg_WIDGETS} "${arg_USES}" "${arg_PACKAGES}")
endfunction()

# koralu_program(<name> SOURCES <file>... [WIDGETS] [INTERNAL] [USES <folder>...] [PACKAGES <pkg-config name>...])
# An INTERNAL program goes to lib, from where it finds the installed data just as the programs in bin do.
function(koralu_program name)
    cmake_parse_arguments(arg "WIDGETS;INTERNAL" "" "SOURCES;USES;PACKAGES" ${ARGN})
    add_executable(${name} ${arg_SOURCES})
    _koralu_configure(${name} ${arg_WIDGETS} "${arg_USES}" "${arg_PACKAGES}")
    add_dependencies(${name} data)
    if(arg_INTERNAL)
        set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)
    endif()
endfunction()

# koralu_tests(<name> [DESKTOP] [WIDGETS] [USES <folder>...] [PACKAGES <pkg-config name>...] [PARTS <part>=<filter>...])
# Makes `test-<name>` of the sources in this folder. A DESKTOP test gets a display, a window manager and a sound
# server of its own; WIDGETS also starts GTK on them. PARTS runs a long test as several that can run side by side,
# <name>-<part> with the tests that the filter chooses; the variable <name>_TESTS names them all.
function(koralu_tests name)
    cmake_parse_arguments(arg "DESKTOP;WIDGETS" "" "USES;PACKAGES;PARTS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS *.cpp)
    set(start test-main)
    if(arg_WIDGETS)
        set(start test-main-widgets WIDGETS)
    endif()
    koralu_program(test-${name} INTERNAL SOURCES ${sources} USES ${arg_USES} ${start} PACKAGES ${arg_PACKAGES})
    if(arg_DESKTOP OR arg_WIDGETS)
        set(runner ${PROJECT_SOURCE_DIR}/script/with-desktop)
    endif()
    set(tests)
    if(NOT arg_PARTS)
        set(arg_PARTS "=*")
    endif()
    foreach(part IN LISTS arg_PARTS)
        string(REGEX REPLACE "=.*" "" label "${part}")
        string(REGEX REPLACE "^[^=]*=" "" filter "${part}")
        set(test ${name})
        if(label)
            set(test ${name}-${label})
        endif()
        add_test(NAME ${test} COMMAND ${runner} $<TARGET_FILE:test-${name}> --gtest_brief=1 --gtest_filter=${filter})
        set_tests_properties(${test} PROPERTIES TIMEOUT 900 ENVIRONMENT
            "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/leaks.supp:print_suppressions=0")
        set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
            "TSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/races.supp")
        list(APPEND tests ${test})
    endforeach()
    set(${name}_TESTS ${tests} PARENT_SCOPE)
endfunction()

# Adds each folder below this one that has a CMakeLists.txt.
function(koralu_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory(${folder})
    endforeach()
endfunction()
