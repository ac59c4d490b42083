// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModelSeed.h"

#include <cstdlib>
#include <random>

std::uint32_t ModelSeed() {
    if (const char* text = std::getenv("GUARD_MODEL_SEED")) {
        return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device{}();
}
