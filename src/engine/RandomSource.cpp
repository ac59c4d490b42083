// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RandomSource.h"

#include <chrono>

void RandomSource::SeedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int RandomSource::Below(int count) {
    if (count <= 0) return 0;
    std::uniform_int_distribution<int> pick(0, count - 1);
    return pick(generator_);
}
