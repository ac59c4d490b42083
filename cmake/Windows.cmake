# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build, cross-compiled with MinGW-w64 (cmake/mingw-w64-x86_64.cmake). It builds the
# engine and its test suites, the Win32 program (src/win32/), the start-up floor (bench/win32/)
# and the installer (packaging/windows/); the Qt windows, the fuzz targets, the Qt benchmarks and
# the Debian package belong to the Linux build only.
#
# Included from the top-level CMakeLists.txt before the source folders; the folders themselves
# are added at its end (GUARD_WINDOWS_SUBDIRS).
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Windows")
    message(FATAL_ERROR "cmake/Windows.cmake is for a Windows target")
endif()

set(GUARD_BUILD_GUI OFF)
set(GUARD_BENCH OFF)
set(GUARD_FUZZ OFF)
set(GUARD_SANITIZE OFF)

if(CMAKE_CROSSCOMPILING)
    include(${CMAKE_CURRENT_LIST_DIR}/HostTools.cmake)
else()
    # A native Windows toolchain runs the tools it builds.
    add_executable(ico_pack ${PROJECT_SOURCE_DIR}/tools/ico_pack.cpp)
endif()

# The Windows API in its UTF-16 form, Windows 10 declarations (the program itself checks at
# run time for what older versions lack).
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00
                        WINVER=0x0A00)

# Release programs are stripped: the static C++ runtime brings its debug information along,
# about as large as the program itself.
add_link_options($<$<CONFIG:Release,MinSizeRel>:-s>)

# The version for the resources, the manifest and the installer.
set(GUARD_VERSION_RC "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(GUARD_VERSION_QUAD "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0")
# The name of the mutex the program holds while it runs, by which the installer and the
# uninstaller know it is open. Without "Global\" it lives in the user's session.
set(GUARD_RUNNING_MUTEX "GuardTrainer.Running")
set(GUARD_WIN32_GENERATED ${PROJECT_BINARY_DIR}/win32)
configure_file(${PROJECT_SOURCE_DIR}/src/win32/Version.h.in ${GUARD_WIN32_GENERATED}/Version.h
               @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/src/win32/guard-trainer.manifest.in
               ${GUARD_WIN32_GENERATED}/guard-trainer.manifest @ONLY)

if(BUILD_TESTING)
    # GoogleTest from the sources Debian ships in the googletest package, built for Windows.
    set(GUARD_GOOGLETEST_DIR /usr/src/googletest CACHE PATH "GoogleTest sources")
    if(NOT EXISTS ${GUARD_GOOGLETEST_DIR}/CMakeLists.txt)
        message(FATAL_ERROR "No GoogleTest sources in ${GUARD_GOOGLETEST_DIR}: "
                            "apt-get install googletest")
    endif()
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(${GUARD_GOOGLETEST_DIR} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL
                     SYSTEM)
    if(NOT TARGET GTest::gtest_main)  # GoogleTest 1.11 and later define them
        add_library(GTest::gtest ALIAS gtest)
        add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
    # The test programs are listed when CTest runs them (under Wine), not at build time, so
    # building needs no Wine prefix.
    set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
endif()

set(GUARD_WINDOWS_SUBDIRS src/win32 bench/win32 packaging/windows)
if(BUILD_TESTING)
    list(APPEND GUARD_WINDOWS_SUBDIRS tests/windows)
endif()
