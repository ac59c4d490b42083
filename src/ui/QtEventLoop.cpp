// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/QtEventLoop.h"

#include "ui/GuardApplication.h"

void QtEventLoop::Post(std::function<void()> task) {
    QMetaObject::invokeMethod(
        this, [task = std::move(task)] { GuardApplication::RunGuarded(task); },
        Qt::QueuedConnection);
}
