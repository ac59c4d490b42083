#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package of the program in the Release tree build-release/ (the one ./run.sh
# uses; configured and built here when needed) and prints the package's path. Works after
# ./run.sh, after ./test.sh and from a fresh clone alike.
set -euo pipefail
cd "$(dirname "$0")/.."

# CPack finds the libraries the program needs with dpkg-shlibdeps (dpkg-dev) and file.
scripts/install-deps.sh dpkg-dev file
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-release --parallel "$(nproc)"
rm -f build-release/guard-trainer_*.deb
cpack --config build-release/CPackConfig.cmake -B build-release >/dev/null
ls "$PWD"/build-release/guard-trainer_*.deb
