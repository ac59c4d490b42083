// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowEventLoop.h"

#include "engine/Errors.h"
#include "flows/ReportedHandler.h"

namespace {

// One message per posted task, so that each runs as an event of its own.
constexpr UINT kRunTask = WM_APP + 1;

}  // namespace

WindowEventLoop::WindowEventLoop(HINSTANCE instance, MessageBoxes& boxes)
    : boxes_(boxes),
      window_(instance, "Не удалось создать очередь задач", [this](UINT message, WPARAM) {
          if (message != kRunTask) return false;
          RunOne();
          return true;
      }) {}

void WindowEventLoop::Post(std::function<void()> task) {
    tasks_.push_back(std::move(task));
    if (PostMessageW(window_.Handle(), kRunTask, 0, 0) == FALSE) {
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
