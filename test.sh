#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, then builds and runs every test:
#   1. the normal build in build/ with all test suites (CTest);
#   2. the same suites built with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/;
#   3. the fuzz targets, each for FUZZ_SECONDS (60 by default);
#   4. the Windows program, cross-built in build-windows/ and tested under Wine;
#   5. the program for browsers, built with Emscripten in build-web/ and tested under Node and
#      in Chromium.
set -euo pipefail
cd "$(dirname "$0")"
jobs="$(nproc)"

scripts/install-deps.sh --tests

echo "=== Build and tests"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
ctest --test-dir build --output-on-failure --parallel "$jobs"

echo "=== Tests under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGUARD_SANITIZE=ON >/dev/null
cmake --build build-asan --parallel "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" \
    ctest --test-dir build-asan --output-on-failure --parallel "$jobs"

echo "=== Fuzzing"
scripts/fuzz.sh

echo "=== The Windows program"
tests/windows/run.sh

echo "=== The program for browsers"
tests/web/run.sh
