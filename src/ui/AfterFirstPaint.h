// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>

class EventLoop;
class QWidget;

// Posts a task to the event loop once the widget is first painted: it runs when the paint has
// been handed to the window system, so the user sees the widget before the task's work starts.
class AfterFirstPaint : public QObject {
    Q_OBJECT

public:
    AfterFirstPaint(QWidget& widget, EventLoop& loop, std::function<void()> task);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& widget_;
    EventLoop& loop_;
    std::function<void()> task_;
};
