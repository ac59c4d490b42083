// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickTimer.h"

#include "Unit2.h"
#include "engine/Protocol.h"
#include "flows/QuestionFlow.h"
#include "flows/ReportedHandler.h"

namespace {

constexpr UINT_PTR kTimerId = 1;

}  // namespace

TickTimer::TickTimer(HINSTANCE instance, TForm2& engine, QuestionFlow& flow, MessageBoxes& boxes)
    : engine_(engine),
      flow_(flow),
      boxes_(boxes),
      window_(instance, "Не удалось создать таймер", [this](UINT message, WPARAM wParam) {
          if (message != WM_TIMER || wParam != kTimerId) return false;
          RunReported(boxes_, [this] { flow_.Tick(); });
          return true;
      }) {
    // The engine reports changes only, so an exam started while the clock runs keeps its rhythm.
    engine_.Timer1.OnEnabledChanged([this](bool enabled) { Run(enabled); });
    if (engine_.Timer1.Enabled()) Run(true);
}

TickTimer::~TickTimer() { engine_.Timer1.OnEnabledChanged(nullptr); }

void TickTimer::Run(bool running) {
    if (running) {
        SetTimer(window_.Handle(), kTimerId, kTickMilliseconds, nullptr);
    } else {
        KillTimer(window_.Handle(), kTimerId);
    }
}
