// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The uniform generator behind the draw. The program seeds it once from the clock; tests give
// it a seed of their own so that a run can be replayed. The draw is made here from the raw
// output of std::mt19937, whose sequence the standard fixes, rather than by a standard
// distribution, whose algorithm each standard library chooses: so a seed draws the same
// questions in every build of the program, whatever library it is built with.
class RandomSource {
public:
    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    void SeedFromClock();

    // A whole number from 0 to count - 1, each equally likely; 0 when count is 0 or less.
    // Raw outputs from the top, incomplete run of count values are drawn again, so that no
    // value is favoured.
    int Below(int count);

private:
    std::mt19937 generator_;
};
