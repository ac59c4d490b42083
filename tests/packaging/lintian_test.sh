#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# lintian on the Debian package: no error, and no warning unless tests/packaging/lintian-allowed
# names its tag with the reason. Informational and pedantic notes are printed, not judged.
#   lintian_test.sh DEB_DIR ALLOWED_TAGS_FILE
set -euo pipefail
deb_dir=$1
allowed_file=$2
deb="$(ls "$deb_dir"/*.deb)"

# Tags on lines of their own; the reason stands on the comment lines above each.
mapfile -t allowed < <(grep -v -e '^#' -e '^$' "$allowed_file")
# --fail-on none: a status other than 0 is lintian failing to run, judged below by the tags.
report="$(lintian --no-cfg --fail-on none --display-level '>=pedantic' --tag-display-limit 0 "$deb")"
echo "$report"

failed=0
while read -r line; do
    tag="$(awk '{ print $3 }' <<<"$line")"
    case "$line" in
    E:*) echo "lintian error: $line" >&2; failed=1 ;;
    W:*)
        if ! printf '%s\n' "${allowed[@]}" | grep -qxF "$tag"; then
            echo "lintian warning not explained in $allowed_file: $line" >&2
            failed=1
        fi
        ;;
    esac
done <<<"$report"
[[ $failed -eq 0 ]] && echo "lintian: no errors, no unexplained warnings"
exit $failed
