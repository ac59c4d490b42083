// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The uniform generator behind the draw. The program seeds it once from the clock; tests give
// it a seed of their own so that a run can be replayed.
class RandomSource {
public:
    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    void SeedFromClock();

    // A whole number from 0 to count - 1, each equally likely; 0 when count is 0 or less.
    int Below(int count);

private:
    std::mt19937 generator_;
};
