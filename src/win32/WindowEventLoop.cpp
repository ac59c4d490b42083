// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowEventLoop.h"

#include "engine/Errors.h"
#include "flows/ReportedHandler.h"

namespace {

constexpr wchar_t kClassName[] = L"GuardTrainerTasks";
// One message per posted task, so that each runs as an event of its own.
constexpr UINT kRunTask = WM_APP + 1;

}  // namespace

WindowEventLoop::WindowEventLoop(HINSTANCE instance, MessageBoxes& boxes) : boxes_(boxes) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kClassName;
    RegisterClassExW(&windowClass);  // fails harmlessly if already registered
    window_ = CreateWindowExW(0, kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                              nullptr);
    if (window_ == nullptr) throw EngineError("Не удалось создать очередь задач");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

WindowEventLoop::~WindowEventLoop() {
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
}

void WindowEventLoop::Post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    if (PostMessageW(window_, kRunTask, 0, 0) == FALSE) {
        tasks_.pop_back();
        throw EngineError("Не удалось поставить задачу в очередь");
    }
}

void WindowEventLoop::RunOne() {
    if (tasks_.empty()) return;
    // Taken off the queue first: the task may post more, or open a modal loop that runs them.
    std::function<void()> task = std::move(tasks_.front());
    tasks_.pop_front();
    RunReported(boxes_, task);
}

LRESULT CALLBACK WindowEventLoop::WindowProc(HWND window, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
    if (message == kRunTask) {
        auto* loop = reinterpret_cast<WindowEventLoop*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (loop != nullptr) loop->RunOne();
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
