// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageOnlyWindow.h"

#include "engine/Errors.h"

namespace {

constexpr wchar_t kClassName[] = L"GuardTrainerMessages";

}  // namespace

MessageOnlyWindow::MessageOnlyWindow(HINSTANCE instance, const char* failureText, Handler handler)
    : handler_(std::move(handler)) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly if already registered
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                              nullptr);
    if (window_ == nullptr) throw EngineError(failureText);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

MessageOnlyWindow::~MessageOnlyWindow() {
    // Messages still queued for the window find no handler once it is going.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

LRESULT CALLBACK MessageOnlyWindow::WindowProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
    auto* self = reinterpret_cast<MessageOnlyWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self != nullptr && self->handler_(message, wParam)) return 0;
    return DefWindowProcW(window, message, wParam, lParam);
}
