// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The exam clock's ticks by the wall clock. Browsers run the timers of a page in a background tab
// late, up to a minute late; the engine's countdown counts ticks, so each whole second that has
// passed since the start is owed one tick, however late the timer comes to take them. Times are
// milliseconds on a clock that never goes back (the page's performance.now()).
class TickSchedule {
public:
    void Start(double now);
    // The ticks owed at this moment and not yet taken; they count as taken.
    int TakeDue(double now);
    // Milliseconds from this moment until the next tick is owed; 0 when one is owed already.
    double UntilNext(double now) const;

private:
    double start_ = 0.0;
    long long taken_ = 0;
};
