# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the start-up benchmarks (sourced, not run). The caller defines measure NAME FILE,
# which starts one program and appends "NAME figures…" to the file named by $results, and the
# variables program and floor.

# One unmeasured start of each (it fills the page cache and the font caches), then ROUNDS
# rounds, or pairs, of both, the order swapped every round so that neither always runs on a
# warmer cache. The k-th program line and the k-th floor line of the results are one pair, run
# back to back: a pair's ratio is little disturbed by a load that comes and goes over minutes.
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

# One figure per pair, one a line: the program's column over the floor's (ratio) or minus it
# (difference).
per_pair() {  # column ratio|difference
    paste -d' ' <(awk -v column="$1" '$1 == "program" { print $column }' "$results") \
        <(awk -v column="$1" '$1 == "floor" { print $column }' "$results") |
        awk -v how="$2" '{ print how == "ratio" ? $1 / $2 : $1 - $2 }'
}

# The spread of numbers read one a line: "minimum first-quartile median third-quartile
# maximum", the quartiles interpolated between the sorted values.
spread() {
    sort -g | awk '{ v[NR] = $1 }
        function at(q,    h, i) { h = (NR - 1) * q + 1; i = int(h)
                                  return i >= NR ? v[NR] : v[i] + (h - i) * (v[i + 1] - v[i]) }
        END { print v[1], at(0.25), at(0.5), at(0.75), v[NR] }'
}
