# SPDX-License-Identifier: GPL-2.0-or-later
# The warnings every target is compiled with: the program, its tests and
# benchmarks, the fuzz targets and the drawing tool. Included by each of the
# three CMake projects, so the set is written down once.
#
# Beyond -Wall -Wextra -Wpedantic, each flag is here for a mistake it
# catches, and each built clean with g++ 12 and clang 14 when it was chosen:
#   -Wshadow             a local that hides another one or a parameter. GCC's
#                        plain -Wshadow also flags constructor parameters named
#                        after the member they set, the style of the stored
#                        layout rows, so GCC gets -Wshadow=local; clang never
#                        flags those.
#   -Wconversion         a double silently cut to an int on its way into a
#                        geometry or a count. Without -Wsign-conversion, which
#                        clang's -Wconversion brings and GCC's does not: an int
#                        indexing a container is everyday code, and the casts
#                        it asks for would hide more than they show.
#   -Wnon-virtual-dtor, -Woverloaded-virtual, -Wsuggest-override
#                        an event handler whose signature drifted, so that it
#                        overrides nothing or hides the base class's.
#   -Wimplicit-fallthrough
#                        in GCC's -Wextra already; clang needs it named.
# Left out after measuring: -Wdouble-promotion (trips on C's NAN and INFINITY,
# which are floats), -Wold-style-cast, -Wuseless-cast and
# -Wzero-as-null-pointer-constant (style rather than bugs), -Wnull-dereference
# (its findings come and go with the optimizer, and land in Qt's inline code).
#
# Qt's headers come through imported targets, so CMake passes them with
# -isystem and they add no warnings. Warnings stop the build only where a
# preset sets CMAKE_COMPILE_WARNING_AS_ERROR (the builds test.sh runs).
include_guard(GLOBAL)
include(CheckCXXCompilerFlag)

function(zelvani_enable_warnings)
    set(wanted -Wall -Wextra -Wpedantic
        -Wconversion -Wno-sign-conversion
        -Wnon-virtual-dtor -Woverloaded-virtual -Wsuggest-override
        -Wimplicit-fallthrough)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        list(APPEND wanted -Wshadow=local)
    else()
        list(APPEND wanted -Wshadow)
    endif()
    set(usable)
    foreach(flag IN LISTS wanted)
        string(MAKE_C_IDENTIFIER "ZELVANI_CXX_HAS${flag}" known)
        check_cxx_compiler_flag(${flag} ${known})
        if(${known})
            list(APPEND usable ${flag})
        endif()
    endforeach()
    add_compile_options(${usable})
endfunction()
