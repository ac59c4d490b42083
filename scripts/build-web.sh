#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program for browsers on Debian 12: installs what is missing (scripts/install-deps.sh
# --web: Emscripten, Node and npm where no Node 18 or later is installed, Chromium for the tests),
# compiles the engine, the bank, the screen flows and the web front end to WebAssembly with
# Emscripten in Release mode and writes the site, a folder of static files, to
#   build-web/site/
# scripts/serve-web.sh serves it; tests/web/run.sh tests it.
#
#   scripts/build-web.sh [BUILD_DIR]      (JOBS=n limits the parallel compilers)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath -m "${1:-$root/build-web}")"

"$root/scripts/install-deps.sh" --web

# Emscripten's JavaScript tools need the Node modules Debian installs for them (acorn).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target guard_web_site --parallel "${JOBS:-$(nproc)}"
echo "Built: $build/site/"
