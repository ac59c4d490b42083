#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows program on Debian 12: installs what is missing (scripts/install-deps.sh
# --windows), cross-compiles with MinGW-w64 in Release mode and leaves
#   build-windows/guard-trainer.exe        the program, one file, nothing to install
#   build-windows/guard-trainer-setup.exe  its installer (per user, no administrator rights)
# It then checks that the program imports only DLLs of Windows itself, carries no debug
# information and is at most 3 MB. Only these two are built: the test programs and GoogleTest,
# most of the build's time, are built by tests/windows/run.sh, which runs them under Wine.
#
#   scripts/build-windows.sh [BUILD_DIR]      (JOBS=n limits the parallel compilers)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-windows}")"

"$root/scripts/install-deps.sh" --windows

cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --parallel "${JOBS:-$(nproc)}" --target guard-trainer guard_installer
"$root/tests/windows/check_exe.sh" x86_64-w64-mingw32-objdump 3145728 "$build/guard-trainer.exe" none
echo "Built: $build/guard-trainer.exe"
echo "       $build/guard-trainer-setup.exe"
