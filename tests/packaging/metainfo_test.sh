#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# appstreamcli validate --pedantic on the metainfo: it must pass, and every finding it prints
# fails the test unless it is one of these, each a known limit rather than a fault:
#   summary-first-word-not-capitalized, description-first-word-not-capitalized
#       appstream 0.16 takes only Latin letters for capitals; the Russian summary and
#       paragraphs do start with a capital («Подготовка», «Тренажёр», «Первый»).
#   cid-contains-uppercase-letter
#       the id ru.guardtrainer.GuardTrainer is also the name of the desktop entry and the icons,
#       the Wayland app id and the Windows build's; lower case is advice for new ids.
# Beside the validator: the metainfo names no web address (the project owns none) and gives
# the licence of the package's copyright file.
#   metainfo_test.sh METAINFO COPYRIGHT
set -euo pipefail
allowed=(summary-first-word-not-capitalized description-first-word-not-capitalized
         cid-contains-uppercase-letter)

report="$(appstreamcli validate --pedantic --no-net "$1")"
echo "$report"
failed=0
while read -r line; do
    [[ $line =~ ^[EWIP]:\ [^\ ]+\ ([a-z0-9-]+) ]] || continue
    tag="${BASH_REMATCH[1]}"
    if [[ $line == [EW]:* ]] || ! printf '%s\n' "${allowed[@]}" | grep -qxF "$tag"; then
        echo "not explained: $line" >&2
        failed=1
    fi
done <<<"$report"

if grep -nE '[a-z]+://' "$1" >&2; then
    echo "the metainfo names a web address" >&2
    failed=1
fi
licence="$(sed -n '/^Files: \*$/,/^$/ s/^License: //p' "$2")"
if ! grep -qF "<project_license>$licence</project_license>" "$1"; then
    echo "project_license is not «$licence», the licence of the copyright file" >&2
    failed=1
fi
grep -qF '<metadata_license>CC0-1.0</metadata_license>' "$1" || {
    echo "metadata_license is not CC0-1.0" >&2
    failed=1
}
exit $failed
