// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickSchedule.h"

#include <algorithm>
#include <cmath>

#include "engine/Protocol.h"

void TickSchedule::Start(double now) {
    start_ = now;
    taken_ = 0;
}

int TickSchedule::TakeDue(double now) {
    const auto passed = static_cast<long long>(std::floor((now - start_) / kTickMilliseconds));
    const long long due = std::max(0LL, passed - taken_);
    taken_ += due;
    return static_cast<int>(due);
}

double TickSchedule::UntilNext(double now) const {
    return std::max(0.0, start_ + static_cast<double>(taken_ + 1) * kTickMilliseconds - now);
}
