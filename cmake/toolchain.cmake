# Warnings, sanitizers and whatever makes a rebuild quick.

add_compile_options(-Wall -Wextra -Werror)
add_compile_definitions(G_LOG_DOMAIN="koralu")

# GCC 12 sees an overlap that is not there in an optimised `"text" + std::string`.
add_compile_options(-Wno-restrict)

# The optimised program is the one that is packaged, so it is hardened as Debian hardens its own: fortified functions,
# the strong stack protector, format checks, relocations made read-only once it has started, with every symbol bound
# then. The flags are dpkg-buildflags' own, less its optimisation and debugging, which the presets choose.
foreach(flags IN ITEMS CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${flags}
        OUTPUT_VARIABLE hardening OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(hardening UNIX_COMMAND "${hardening}")
    list(FILTER hardening EXCLUDE REGEX "^-(g|O)|^-ffile-prefix-map=")
    if(flags STREQUAL LDFLAGS)
        add_link_options("$<$<CONFIG:Release>:${hardening}>")
    else()
        add_compile_options("$<$<CONFIG:Release>:${hardening}>")
    endif()
endforeach()

set(KORALU_SANITIZE "" CACHE STRING "Sanitizers to build with, as -fsanitize takes them")
if(KORALU_SANITIZE)
    add_compile_options(-fsanitize=${KORALU_SANITIZE} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${KORALU_SANITIZE})
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
        CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
