// SPDX-License-Identifier: GPL-3.0-or-later
#include "TickTimer.h"

#include "Unit2.h"
#include "engine/Errors.h"
#include "engine/Protocol.h"
#include "flows/QuestionFlow.h"
#include "flows/ReportedHandler.h"

namespace {

constexpr wchar_t kClassName[] = L"GuardTrainerClock";
constexpr UINT_PTR kTimerId = 1;

}  // namespace

TickTimer::TickTimer(HINSTANCE instance, TForm2& engine, QuestionFlow& flow, MessageBoxes& boxes)
    : engine_(engine), flow_(flow), boxes_(boxes) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly if already registered
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                              nullptr);
    if (window_ == nullptr) throw EngineError("Не удалось создать таймер");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // The engine reports changes only, so an exam started while the clock runs keeps its rhythm.
    engine_.Timer1.OnEnabledChanged([this](bool enabled) { Run(enabled); });
    if (engine_.Timer1.Enabled()) Run(true);
}

TickTimer::~TickTimer() {
    engine_.Timer1.OnEnabledChanged(nullptr);
    DestroyWindow(window_);
}

void TickTimer::Run(bool running) {
    if (running) {
        SetTimer(window_, kTimerId, kTickMilliseconds, nullptr);
    } else {
        KillTimer(window_, kTimerId);
    }
}

LRESULT CALLBACK TickTimer::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == kTimerId) {
        auto* timer = reinterpret_cast<TickTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (timer != nullptr) RunReported(timer->boxes_, [timer] { timer->flow_.Tick(); });
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
