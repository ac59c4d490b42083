# SPDX-License-Identifier: GPL-3.0-or-later
# The WebAssembly build, made with Debian's Emscripten through its CMake wrapper:
#
#   emcmake cmake -S . -B build-web      (scripts/build-web.sh does it, with what it needs)
#
# It builds the engine, the bank and the screen flows with their test suites, which CTest runs
# under Node, and the web front end (src/web/), whose site goes to <build>/site. The Qt windows,
# the fuzz targets and the benchmarks belong to the Linux build only.
#
# Included from the top-level CMakeLists.txt before the source folders; the folders themselves
# are added at its end (GUARD_WEB_SUBDIRS).
if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "cmake/Web.cmake is for an Emscripten build")
endif()

set(GUARD_BUILD_GUI OFF)
set(GUARD_BENCH OFF)
set(GUARD_FUZZ OFF)
set(GUARD_SANITIZE OFF)

include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)

# The smallest code rather than the fastest: the page downloads it, and nothing the program
# does takes long.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")

# The handlers report failures by catching exceptions (RunReported), which Emscripten leaves
# uncaught unless catching is built in; its prebuilt libraries have the JavaScript-based kind.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# Node runs the test programs. Emscripten 3.1.6's output takes Node 18's own fetch for a
# browser's and fails to load its .wasm with it, so Node's fetch is switched off.
find_program(GUARD_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${GUARD_NODE} --no-experimental-fetch)

if(BUILD_TESTING)
    # No threads in this build: GoogleTest must not ask for them.
    set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
    include(${CMAKE_CURRENT_LIST_DIR}/GoogleTestSource.cmake)
endif()

set(GUARD_WEB_SUBDIRS src/web)
if(BUILD_TESTING)
    list(APPEND GUARD_WEB_SUBDIRS tests/web)
endif()
