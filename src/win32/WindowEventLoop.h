// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
// clang-format on

#include <deque>
#include <functional>

#include "MessageOnlyWindow.h"
#include "flows/EventLoop.h"

class MessageBoxes;

// The flows' event loop on the Windows message loop: a posted task waits in a queue, and a
// message posted to a message-only window runs it once the messages before it are handled,
// through RunReported. A modal loop (a message box) runs posted tasks too, as it runs the rest.
class WindowEventLoop final : public EventLoop {
public:
    WindowEventLoop(HINSTANCE instance, MessageBoxes& boxes);
    WindowEventLoop(const WindowEventLoop&) = delete;
    WindowEventLoop& operator=(const WindowEventLoop&) = delete;

    void Post(std::function<void()> task) override;

private:
    void RunOne();

    MessageBoxes& boxes_;
    std::deque<std::function<void()>> tasks_;
    MessageOnlyWindow window_;  // last: made once the rest is ready for its messages
};
