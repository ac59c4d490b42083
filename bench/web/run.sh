#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The web benchmark (bench/web/bench.mjs): the bytes of a first visit and the time to the main
# menu painted, against the floor page; with -l also Lighthouse's mobile scores
# (bench/web/lighthouse.mjs, RUNS runs). Builds the site when it is missing (scripts/build-web.sh)
# and installs puppeteer-core, and with -l Lighthouse, when missing (tests/web/npm-install.sh).
# The exit status is 0 whether or not the targets are met.
#
#   bench/web/run.sh [-n ROUNDS] [-l RUNS] [BUILD_DIR]      (ROUNDS: 40 by default)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
rounds=40
lighthouse_runs=0
while getopts "n:l:" option; do
    case "$option" in
        n) rounds="$OPTARG" ;;
        l) lighthouse_runs="$OPTARG" ;;
        *) echo "usage: $0 [-n ROUNDS] [-l RUNS] [BUILD_DIR]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build="$(realpath -m "${1:-$root/build-web}")"

[[ -f "$build/site/sw.js" ]] || "$root/scripts/build-web.sh" "$build"
"$root/tests/web/npm-install.sh"
node "$root/bench/web/bench.mjs" "$build/site" "$rounds"
if ((lighthouse_runs > 0)); then
    "$root/tests/web/npm-install.sh" "$root/bench/web"
    node "$root/bench/web/lighthouse.mjs" "$build/site" "$lighthouse_runs"
fi
