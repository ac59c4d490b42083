# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the start-up benchmarks (sourced, not run). The caller defines measure NAME FILE,
# which starts one program and appends "NAME figures…" to the file named by $results, and the
# variables program and floor.

# One unmeasured start of each (it fills the page cache and the font caches), then ROUNDS
# rounds of both, the order swapped every round so that neither always runs on a warmer cache.
alternate_rounds() {  # rounds
    measure program "$program" && measure floor "$floor"
    : >"$results"
    local round
    for ((round = 1; round <= $1; round++)); do
        if ((round % 2)); then
            measure program "$program"
            measure floor "$floor"
        else
            measure floor "$floor"
            measure program "$program"
        fi
    done
}

# The median of one column of one program's results.
median() {  # name column
    awk -v name="$1" -v column="$2" '$1 == name { print $column }' "$results" | sort -g |
        awk '{ v[NR] = $1 }
             END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
