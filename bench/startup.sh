#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against its floor, a Qt Widgets program with nothing but a window like
# the main menu (bench/floor/FloorMenu.cpp). Under a private Xvfb server, the two are started in
# turn for each round (the order swaps every round, so neither always runs on a warmer cache):
#   - start-up: from exec to the mapping of the main menu, as the X server reports it
#     (and, for information, to the first paint into it, and the CPU time the program had used
#     when it was mapped, which a busy machine disturbs less than the time on the clock);
#   - memory: VmRSS half a second after the mapping.
# Prints the medians, the ratio program/floor and the memory difference against the targets.
#
#   bench/startup.sh [-n ROUNDS] [BUILD_DIR]
#
# BUILD_DIR defaults to build-bench-gui/, configured in Release mode when it is new; the three
# programs are brought up to date in it first. The exit status is 0 whether or not the targets
# are met.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
rounds=20
while getopts "n:" option; do
    case "$option" in
        n) rounds="$OPTARG" ;;
        *) echo "usage: $0 [-n ROUNDS] [BUILD_DIR]" >&2; exit 2 ;;
    esac
done
shift $((OPTIND - 1))
build="$(realpath -m "${1:-$root/build-bench-gui}")"

program="$build/src/guard-trainer"
floor="$build/bench/guard_floor_menu"
timer="$build/bench/guard_map_timer"
# shellcheck source=bench/rounds.sh
source "$root/bench/rounds.sh"
# The main menu's client size, by which the timer recognises the window.
read -r menu_width menu_height < <(cmake -DFACT=GUARD_MAIN_MENU_SIZE -P "$root/cmake/PrintFact.cmake")

if [[ -z "${GUARD_STARTUP_UNDER_XVFB:-}" ]]; then
    if [[ ! -f "$build/CMakeCache.txt" ]]; then
        cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    fi
    # Brings the three programs up to date (nothing to do when they are).
    if ! cmake --build "$build" --parallel "$(nproc)" \
        --target guard-trainer guard_floor_menu guard_map_timer >/dev/null; then
        echo "cannot build the programs; guard_map_timer needs libx11-dev and libxdamage-dev" >&2
        exit 1
    fi
    build_type="$(sed -n 's/^CMAKE_BUILD_TYPE:STRING=//p' "$build/CMakeCache.txt")"
    [[ "$build_type" == Release ]] || echo "note: $build is a $build_type build, not Release" >&2
    # One private X server for every round, with the screen of an ordinary desktop.
    GUARD_STARTUP_UNDER_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        "$0" -n "$rounds" "$build"
fi

export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
results="$XDG_RUNTIME_DIR/results"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# One start: appends "name mapped-ms painted-ms VmRSS-KiB cpu-ms" to the results.
measure() {
    local name="$1" binary="$2" line
    line="$("$timer" "$menu_width" "$menu_height" 500 "$binary")"
    echo "$name $(cut -d' ' -f1-3,6 <<<"$line")" >>"$results"
}

alternate_rounds "$rounds"

awk -v rounds="$rounds" -v pms="$(median program 2)" -v fms="$(median floor 2)" \
    -v ppaint="$(median program 3)" -v fpaint="$(median floor 3)" \
    -v pkib="$(median program 4)" -v fkib="$(median floor 4)" \
    -v pcpu="$(median program 5)" -v fcpu="$(median floor 5)" 'BEGIN {
    ratio = pms / fms
    extra = (pkib - fkib) * 1.024 / 1000
    printf "Start-up to the main menu, %d rounds under Xvfb (medians)\n", rounds
    printf "  %-10s %9s %15s %15s %12s\n", "", "mapped", "first paint", "CPU to map", "VmRSS"
    printf "  %-10s %6.1f ms %12.1f ms %12.1f ms %9.1f MB\n", "program", pms, ppaint, pcpu,
        pkib * 1.024 / 1000
    printf "  %-10s %6.1f ms %12.1f ms %12.1f ms %9.1f MB\n", "floor", fms, fpaint, fcpu,
        fkib * 1.024 / 1000
    printf "  %-10s %9.2f %15.2f %15.2f\n", "ratio", ratio, ppaint / fpaint, pcpu / fcpu
    printf "Start-up ratio program/floor: %.2f (target at most 1.25): %s\n", ratio,
        ratio <= 1.25 ? "met" : "MISSED"
    printf "Resident memory over the floor: %+.1f MB (target at most 6 MB): %s\n", extra,
        extra <= 6 ? "met" : "MISSED"
}'
