#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the web program (scripts/build-web.sh) and runs the tests of the web build: the engine,
# flows and bank suites compiled to WebAssembly, through CTest under Node.
#
#   tests/web/run.sh [BUILD_DIR]      (BUILD_DIR: build-web/ by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(realpath -m "${1:-$root/build-web}")"
jobs="${JOBS:-$(nproc)}"

"$root/scripts/build-web.sh" "$build"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
cmake --build "$build" --parallel "$jobs"

echo "=== Web build: test suites under Node"
ctest --test-dir "$build" --output-on-failure --parallel "$jobs"
