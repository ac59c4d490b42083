#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the program's SVG icon into the PNG sizes of the hicolor theme (needs rsvg-convert,
# Debian's librsvg2-bin). The PNGs are committed; run this again after changing the SVG.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
fact() { cmake -DFACT="$1" -P "$root/cmake/PrintFact.cmake"; }
app_id="$(fact GUARD_APP_ID)"
cd "$root/packaging/icons"
for size in $(fact GUARD_ICON_SIZES); do
    rsvg-convert -w "$size" -h "$size" "$app_id.svg" -o "$app_id-$size.png"
done
