#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the program against its floor, a Qt Widgets program with nothing but a window like
# the main menu (bench/floor/FloorMenu.cpp). Under a private Xvfb server, the two are started
# back to back as one pair, PAIRS times (the order swaps every pair, so neither always runs on a
# warmer cache):
#   - start-up: from exec to the mapping of the main menu, as the X server reports it
#     (and, for information, to the first paint into it, and the CPU time the program had used
#     when it was mapped, which a busy machine disturbs less than the time on the clock);
#   - memory: VmRSS (anonymous and file-backed) half a second after the mapping.
# Prints each program's medians, then the median over the pairs of each pair's ratio
# program/floor (and of the memory difference) with its spread, the interquartile range and
# the least and greatest pair, against the targets; and the load average before and after.
# A shared machine's load swings the single figures by more than the program differs from its
# floor: the many pairs and the ratio within each pair are what make the result hold still.
#
#   bench/startup.sh [-n PAIRS] [BUILD_DIR]
#
# PAIRS defaults to 60 (about two minutes). BUILD_DIR defaults to build-bench-gui/, configured in
# Release mode when it is new; the three programs are brought up to date in it first. The exit
# status is 0 whether or not the targets are met.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
pairs=60
while getopts "n:" option; do
    case "$option" in
        n) pairs="$OPTARG" ;;
        *) echo "usage: $0 [-n PAIRS] [BUILD_DIR]" >&2; exit 2 ;;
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
    GUARD_STARTUP_UNDER_XVFB=1 exec "$root/scripts/with-xvfb.sh" 1280x1024 \
        "$0" -n "$pairs" "$build"
fi

export QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR="$(mktemp -d)"
export XDG_RUNTIME_DIR
results="$XDG_RUNTIME_DIR/results"
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT

# One start: appends "name mapped-ms painted-ms VmRSS-KiB RssAnon-KiB RssFile-KiB cpu-ms" to the
# results.
measure() {
    local name="$1" binary="$2"
    echo "$name $("$timer" "$menu_width" "$menu_height" 500 "$binary")" >>"$results"
}

load_before="$(cut -d' ' -f1 /proc/loadavg)"
alternate_rounds "$pairs"
load_after="$(cut -d' ' -f1 /proc/loadavg)"

# Each program's medians: mapped, first paint, CPU to map, VmRSS, RssAnon, RssFile.
medians() {  # name
    echo "$(median "$1" 2) $(median "$1" 3) $(median "$1" 7) $(median "$1" 4) $(median "$1" 5)" \
        "$(median "$1" 6)"
}

awk -v pairs="$pairs" -v cores="$(nproc)" -v before="$load_before" -v after="$load_after" \
    -v program="$(medians program)" -v floor="$(medians floor)" \
    -v mapped="$(per_pair 2 ratio | spread)" -v painted="$(per_pair 3 ratio | spread)" \
    -v cpu="$(per_pair 7 ratio | spread)" -v rss="$(per_pair 4 difference | spread)" \
    -v anon="$(per_pair 5 difference | spread)" -v file="$(per_pair 6 difference | spread)" '
function mb(kib) { return kib * 1.024 / 1000 }
function row(name, figures,    f) {
    split(figures, f, " ")
    printf "  %-8s %7.1f ms %11.1f ms %11.1f ms %8.1f MB = %5.1f + %5.1f MB\n", name, f[1], f[2],
        f[3], mb(f[4]), mb(f[5]), mb(f[6])
}
# A spread of ratios: "median (quartiles; least-greatest)".
function ratios(figures,    f) {
    split(figures, f, " ")
    return sprintf("%.2f (%.2f-%.2f; %.2f-%.2f)", f[3], f[2], f[4], f[1], f[5])
}
function megabytes(figures,    f) {
    split(figures, f, " ")
    return sprintf("%+.2f MB (%+.2f to %+.2f; %+.2f to %+.2f)", mb(f[3]), mb(f[2]), mb(f[4]),
        mb(f[1]), mb(f[5]))
}
BEGIN {
    printf "Start-up to the main menu under Xvfb: %d pairs of program and floor back to back\n",
        pairs
    printf "(load average %s before, %s after, on %d cores)\n", before, after, cores
    printf "Medians of each:\n"
    printf "  %-8s %10s %14s %14s %11s   %s\n", "", "mapped", "first paint", "CPU to map",
        "VmRSS", "anon + file"
    row("program", program)
    row("floor", floor)
    printf "Per pair, median (interquartile range; least-greatest):\n"
    printf "  program/floor, mapped       %s\n", ratios(mapped)
    printf "  program/floor, first paint  %s\n", ratios(painted)
    printf "  program/floor, CPU to map   %s\n", ratios(cpu)
    printf "  program-floor, VmRSS        %s\n", megabytes(rss)
    printf "                 anonymous    %s\n", megabytes(anon)
    printf "                 file-backed  %s\n", megabytes(file)
    split(mapped, m, " ")
    split(painted, p, " ")
    split(rss, r, " ")
    # The verdicts give a third decimal, so that a ratio just over a target does not read as it.
    printf "Mapped, program/floor: %.3f (target at most 1.03): %s\n", m[3],
        m[3] <= 1.03 ? "met" : "MISSED"
    printf "First paint, program/floor: %.3f (target at most 1.03): %s\n", p[3],
        p[3] <= 1.03 ? "met" : "MISSED"
    printf "Resident memory over the floor: %+.2f MB (target at most +1.0 MB): %s\n", mb(r[3]),
        mb(r[3]) <= 1.0 ? "met" : "MISSED"
}'
