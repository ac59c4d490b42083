// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The enabled flag of the engine's one-second timer, Timer1. The ticks come from outside: each
// front end runs a real timer while the flag is set and calls the engine's Timer1Timer on every
// tick; tests call Timer1Timer directly.
class TimerFlag {
public:
    bool Enabled() const { return enabled_; }

    // Setting the state it already has changes nothing, so a running clock keeps its rhythm.
    void SetEnabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        if (onChanged_) onChanged_(enabled_);
    }

    // Called whenever the flag changes, with its new value.
    void OnEnabledChanged(std::function<void(bool)> listener) { onChanged_ = std::move(listener); }

private:
    bool enabled_ = false;
    std::function<void(bool)> onChanged_;
};
