// SPDX-License-Identifier: GPL-3.0-or-later
// The draw: the same seed gives the same numbers in every build of the program (the figures
// below were worked out by hand-written Mersenne Twister code outside the program, not taken
// from it), and no value is favoured.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/RandomSource.h"

namespace {

TEST(RandomSourceTest, TheGeneratorIsTheStandardsMersenneTwister) {
    // The standard fixes the 10000th output of a default-seeded std::mt19937.
    std::mt19937 generator;
    generator.discard(9999);
    EXPECT_EQ(generator(), 4123659995u);
}

TEST(RandomSourceTest, ASeedDrawsTheSameNumbersEverywhere) {
    RandomSource random;
    random.Seed(20261216);
    std::vector<int> drawn;
    for (int count : {213, 10, 30, 3, 1, 213, 57, 33}) drawn.push_back(random.Below(count));
    EXPECT_EQ(drawn, (std::vector<int>{117, 7, 27, 2, 0, 202, 10, 14}));
}

TEST(RandomSourceTest, NoValueIsFavouredWhenTheRangeDoesNotDivideTheOutputs) {
    // 3 * 2^29 values: the raw outputs hold two whole runs of them and a third of another. A
    // plain remainder would draw the lowest third of the values with probability 3/8, not 1/3.
    constexpr int kCount = 3 << 29;
    constexpr int kDraws = 20000;
    RandomSource random;
    random.Seed(7);
    int lowThird = 0;
    for (int draw = 0; draw < kDraws; ++draw) {
        const int value = random.Below(kCount);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, kCount);
        if (value < kCount / 3) ++lowThird;
    }
    EXPECT_NEAR(static_cast<double>(lowThird) / kDraws, 1.0 / 3, 0.015);
}

TEST(RandomSourceTest, NothingToDrawFromGivesZero) {
    RandomSource random;
    EXPECT_EQ(random.Below(0), 0);
    EXPECT_EQ(random.Below(-4), 0);
}

}  // namespace
