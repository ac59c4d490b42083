# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (package g++-mingw-w64-x86-64-posix,
# the POSIX threads flavour, which std::thread and std::mutex need):
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# Everything is linked statically (libgcc, libstdc++, winpthread), so the programs import only
# DLLs that every Windows has. Programs built here run on the build host through Wine
# (CMAKE_CROSSCOMPILING_EMULATOR), which is how CTest runs the test programs.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GUARD_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GUARD_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GUARD_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GUARD_MINGW_TRIPLE}-windres)
set(CMAKE_AR ${GUARD_MINGW_TRIPLE}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${GUARD_MINGW_TRIPLE}-gcc-ranlib-posix CACHE FILEPATH "Archive indexer")

# Headers and libraries come only from the MinGW-w64 tree; programs (the host tools) from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${GUARD_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)

# -static also takes winpthread's static library instead of libwinpthread-1.dll.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")

# Wine runs the cross-built programs; WINEPREFIX and WINEDEBUG come from the environment
# (tests/windows/run.sh sets them). wine64 is what Debian's wine64 package installs; "wine"
# is its wrapper when the wine package is installed too.
find_program(GUARD_WINE NAMES wine wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(GUARD_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${GUARD_WINE})
endif()
