// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
// clang-format on

#include <functional>

// A hidden window that only receives messages (posted tasks, timer ticks) and hands each to one
// handler; the handler says whether it took the message, the rest go to Windows' defaults.
class MessageOnlyWindow {
public:
    using Handler = std::function<bool(UINT message, WPARAM wParam)>;

    // Throws EngineError with failureText when Windows cannot make the window.
    MessageOnlyWindow(HINSTANCE instance, const char* failureText, Handler handler);
    ~MessageOnlyWindow();
    MessageOnlyWindow(const MessageOnlyWindow&) = delete;
    MessageOnlyWindow& operator=(const MessageOnlyWindow&) = delete;

    HWND Handle() const { return window_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    Handler handler_;
    HWND window_ = nullptr;
};
