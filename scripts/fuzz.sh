#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the libFuzzer targets with Clang in build-fuzz/ and runs each for a bounded time
# (FUZZ_SECONDS, 60 by default) from the committed seed corpus. A crash, a sanitizer report
# or an unexpected exception fails the run; libFuzzer leaves the input in build-fuzz/findings.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-60}"

CXX=clang++ cmake -S . -B build-fuzz -DGUARD_FUZZ=ON -DGUARD_BUILD_GUI=OFF -DBUILD_TESTING=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" >/dev/null

mkdir -p build-fuzz/findings
for pair in FuzzRecord:record FuzzNumberText:number FuzzSteps:steps; do
    target="${pair%%:*}"
    seeds="fuzz/corpus/${pair#*:}"
    work="build-fuzz/corpus-${pair#*:}"
    mkdir -p "$work"
    echo "== $target for ${seconds}s"
    status=0
    "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
        "$work" "$seeds" >"build-fuzz/$target.log" 2>&1 || status=$?
    grep -E 'stat::number_of_executed_units|Done [0-9]+ runs|SUMMARY|Test unit written' \
        "build-fuzz/$target.log" || true
    if [[ $status -ne 0 ]]; then
        tail -40 "build-fuzz/$target.log"
        echo "$target found a fault (exit $status); see build-fuzz/findings/"
        exit 1
    fi
done
echo "fuzzing: no findings"
