#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when the program names a shared library its start-up floor does not. Every library
# named in the program joins the search of every symbol the loader binds at start, Qt's own
# thousands included, and so costs the start far more than the few calls it serves (the maths
# library for two roundings, libxcb linked for the window icon: 0.1 and 1.1 million instructions
# before the main menu is mapped).
#
#   needed-libraries.sh PROGRAM FLOOR
set -euo pipefail

needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]$/\1/p' | sort; }

extra="$(comm -23 <(needed "$1") <(needed "$2"))"
if [[ -n "$extra" ]]; then
    echo "$1 names libraries its floor does not: $extra" | tr '\n' ' ' >&2
    echo >&2
    exit 1
fi
echo "$1 names only the floor's libraries: $(needed "$1" | tr '\n' ' ')"
