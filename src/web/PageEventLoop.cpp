// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageEventLoop.h"

#include <emscripten/eventloop.h>

#include <memory>

#include "flows/ReportedHandler.h"

namespace {

struct PostedTask {
    MessageBoxes& boxes;
    std::function<void()> task;
};

void RunPosted(void* posted) {
    const std::unique_ptr<PostedTask> task(static_cast<PostedTask*>(posted));
    RunReported(task->boxes, task->task);
}

}  // namespace

void PageEventLoop::Post(std::function<void()> task) {
    emscripten_set_timeout(&RunPosted, 0, new PostedTask{boxes_, std::move(task)});
}
