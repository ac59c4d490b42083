// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/RandomSource.h"

#include <chrono>

void RandomSource::SeedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

int RandomSource::Below(int count) {
    if (count <= 0) return 0;
    static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFu);
    constexpr std::uint64_t kOutputs = std::uint64_t{1} << 32;
    const auto range = static_cast<std::uint64_t>(count);
    const std::uint64_t fair = kOutputs - kOutputs % range;  // whole runs of count values
    std::uint64_t value = generator_();
    while (value >= fair) value = generator_();
    return static_cast<int>(value % range);
}
