// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// The seed of a randomized run: GUARD_MODEL_SEED when set, so that a failed run can be replayed,
// otherwise a fresh one. The runs print it.
std::uint32_t ModelSeed();
