// SPDX-License-Identifier: GPL-3.0-or-later
// The median of a list of numbers, as the web benchmarks report their rounds.
export function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}
