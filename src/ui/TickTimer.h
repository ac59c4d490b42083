// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QTimer>

class QuestionFlow;
class TForm2;

// The real one-second timer behind the engine's Timer1: it runs while the engine's timer flag is
// set, and each of its ticks is the question screen flow's tick (the engine's Timer1Timer).
class TickTimer : public QObject {
    Q_OBJECT

public:
    TickTimer(TForm2& engine, QuestionFlow& flow);
    ~TickTimer() override;

    QTimer& Timer() { return timer_; }

private:
    TForm2& engine_;
    QTimer timer_;
};
