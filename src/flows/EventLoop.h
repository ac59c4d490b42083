// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

// The front end's event loop as the flows see it: a task posted now runs once the event being
// handled has returned, as an event of its own (run through RunReported). The flows post what
// must not run inside the event that calls for it, such as a modal box that a clock tick asks
// for: the tick finishes first.
class EventLoop {
public:
    virtual ~EventLoop() = default;
    virtual void Post(std::function<void()> task) = 0;
};
