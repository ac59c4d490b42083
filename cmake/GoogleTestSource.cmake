# SPDX-License-Identifier: GPL-3.0-or-later
# GoogleTest built from the sources Debian ships in the googletest package, for builds whose
# target has no GoogleTest library of its own to find: the Windows and the WebAssembly builds.
# Defines GTest::gtest and GTest::gtest_main.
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
# The test programs are listed when CTest runs them (under Wine or Node), not at build time, so
# building needs neither.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
