// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include "flows/EventLoop.h"

// The flows' event loop on Qt's: a posted task runs as a queued call once the event being handled
// has returned, through GuardApplication::RunGuarded. Tasks still waiting when the loop is
// destroyed, with the forms whose flows posted them, are dropped.
class QtEventLoop : public QObject, public EventLoop {
    Q_OBJECT

public:
    void Post(std::function<void()> task) override;
};
