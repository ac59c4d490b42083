#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's command line without a display:
#   - --help and -h print the usage in Russian and end with 0;
#   - --version and -v print the version the build was given and end with 0;
#   - without DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM the program says in Russian that it
#     needs a graphical session and ends with 1, without Qt's advice to reinstall it;
#   - with a platform chosen through QT_QPA_PLATFORM it starts as before.
#   command_line_test.sh PATH/TO/guard-trainer VERSION
set -euo pipefail
program=$1
version=$2
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8
cyrillic='\p{Cyrillic}'

fail() {
    echo "$1" >&2
    for stream in out err; do
        [[ -s "$work/$stream" ]] && { echo "--- std$stream:" >&2; cat "$work/$stream" >&2; }
    done
    exit 1
}
# Runs the program with an empty environment (no display of any kind) and the given variables.
run() {
    status=0
    env -i PATH=/usr/bin:/bin "$@" >"$work/out" 2>"$work/err" || status=$?
}

for option in --help -h; do
    run "$program" "$option"
    [[ $status -eq 0 ]] || fail "$option ended with status $status"
    [[ ! -s "$work/err" ]] || fail "$option wrote to standard error"
    for name in --help --version; do
        line="$(grep -e "$name" "$work/out" | tail -n 1)" || fail "$option does not list $name"
        # The option's description, after its names, is Russian.
        grep -qP -e "$name.*  .*$cyrillic" <<<"$line" || fail "$option: no Russian description of $name"
    done
    grep -qiE 'usage|options:|displays' "$work/out" && fail "$option printed Qt's English texts"
    grep -qP "^$cyrillic" "$work/out" || fail "$option: the usage is not in Russian"
done

for option in --version -v; do
    run "$program" "$option"
    [[ $status -eq 0 ]] || fail "$option ended with status $status"
    [[ $(wc -l <"$work/out") -eq 1 ]] || fail "$option printed other than one line"
    grep -qF " $version" "$work/out" || fail "$option does not name version $version"
    grep -qP "$cyrillic" "$work/out" || fail "$option printed no Russian"
done

run "$program"
[[ $status -eq 1 ]] || fail "without a display the program ended with status $status, not 1"
[[ ! -s "$work/out" ]] || fail "without a display the program wrote to standard output"
grep -q "графический сеанс" "$work/err" || fail "without a display: no word of a graphical session"
grep -q "DISPLAY" "$work/err" || fail "without a display: the variables are not named"
grep -qiE 'reinstall|qt\.qpa|plugin' "$work/err" && fail "without a display Qt's advice came through"

# A platform named in the environment is the user's choice: the program must start on it.
run QT_QPA_PLATFORM=offscreen timeout 4 "$program"
[[ $status -eq 124 ]] || fail "on the offscreen platform the program ended by itself ($status)"
echo "--help, --version and the missing display answered in Russian"
