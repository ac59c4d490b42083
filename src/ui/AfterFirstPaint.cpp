// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/AfterFirstPaint.h"

#include <QEvent>
#include <QWidget>

#include "flows/EventLoop.h"

AfterFirstPaint::AfterFirstPaint(QWidget& widget, EventLoop& loop, std::function<void()> task)
    : widget_(widget), loop_(loop), task_(std::move(task)) {
    widget_.installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &widget_ && event->type() == QEvent::Paint && task_) {
        widget_.removeEventFilter(this);
        loop_.Post(std::move(task_));
        task_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
}
