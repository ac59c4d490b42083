// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TickSchedule.h"

class MessageBoxes;
class QuestionFlow;
class TForm2;

// The real one-second timer behind the engine's Timer1: while the engine's timer flag is set, a
// browser timer delivers each tick (the question screen flow's tick, the engine's Timer1Timer)
// when its second has passed on the wall clock. A timer that comes late, as in a background tab,
// delivers every tick owed, and so does the page's return to the foreground.
class TickTimer {
public:
    TickTimer(TForm2& engine, QuestionFlow& flow, MessageBoxes& boxes);
    ~TickTimer();
    TickTimer(const TickTimer&) = delete;
    TickTimer& operator=(const TickTimer&) = delete;

private:
    static void Fire(void* timer);
    void Run(bool running);
    // Delivers the ticks owed, each as an event of its own, and waits for the next.
    void CatchUp();

    TForm2& engine_;
    QuestionFlow& flow_;
    MessageBoxes& boxes_;
    TickSchedule schedule_;
    long timeout_ = 0;  // the browser timer waiting, 0 for none
};
