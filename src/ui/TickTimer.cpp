// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/TickTimer.h"

#include "Unit2.h"
#include "engine/Protocol.h"
#include "flows/QuestionFlow.h"
#include "ui/GuardApplication.h"

TickTimer::TickTimer(TForm2& engine, QuestionFlow& flow) : engine_(engine) {
    timer_.setInterval(kTickMilliseconds);
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this,
            [&flow] { GuardApplication::RunGuarded([&flow] { flow.Tick(); }); });
    // The engine reports changes only, so an exam started while the clock runs keeps its rhythm.
    engine_.Timer1.OnEnabledChanged([this](bool enabled) {
        if (enabled) {
            timer_.start();
        } else {
            timer_.stop();
        }
    });
    if (engine_.Timer1.Enabled()) timer_.start();
}

TickTimer::~TickTimer() { engine_.Timer1.OnEnabledChanged(nullptr); }
