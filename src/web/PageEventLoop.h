// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/EventLoop.h"

class MessageBoxes;

// The browser's event loop as the flows see it: a posted task runs from a timer of no delay, as a
// task of its own once the event being handled has returned, through RunReported.
class PageEventLoop final : public EventLoop {
public:
    explicit PageEventLoop(MessageBoxes& boxes) : boxes_(boxes) {}
    void Post(std::function<void()> task) override;

private:
    MessageBoxes& boxes_;
};
