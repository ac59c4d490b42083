// SPDX-License-Identifier: GPL-3.0-or-later
// What the web front end computes without the page: the ticks the exam clock owes by the wall
// clock, and the marks' strokes as SVG points.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MarkPoints.h"
#include "TickSchedule.h"
#include "engine/Protocol.h"

namespace {

constexpr double kStart = 12345.5;  // any moment on the page's clock
constexpr double kSecond = kTickMilliseconds;

struct TakeCase {
    double after;  // milliseconds since the start
    int due;       // ticks owed then, after the earlier takes
};

// A timer that runs on time, one that comes a little early or late, and one held back a minute.
TEST(TickScheduleTest, OwesOneTickForEverySecondThatHasPassed) {
    const std::vector<TakeCase> takes = {{999, 0},   {1000, 1},  {1001, 0},   {2500, 1},
                                         {2999, 0},  {3000, 1},  {63400, 60}, {63999, 0},
                                         {64000, 1}, {64000, 0}, {125000, 61}};
    TickSchedule schedule;
    schedule.Start(kStart);
    int total = 0;
    for (const TakeCase& take : takes) {
        const int due = schedule.TakeDue(kStart + take.after);
        EXPECT_EQ(due, take.due) << "at " << take.after << " ms";
        total += due;
    }
    EXPECT_EQ(total, 125) << "one tick a second, no more, no fewer";
}

TEST(TickScheduleTest, WaitsUntilTheNextSecondIsDue) {
    TickSchedule schedule;
    schedule.Start(kStart);
    EXPECT_DOUBLE_EQ(schedule.UntilNext(kStart), kSecond);
    EXPECT_DOUBLE_EQ(schedule.UntilNext(kStart + 400), kSecond - 400);
    // Owed and not yet taken: no wait.
    EXPECT_DOUBLE_EQ(schedule.UntilNext(kStart + 1700), 0);
    ASSERT_EQ(schedule.TakeDue(kStart + 1700), 1);
    EXPECT_DOUBLE_EQ(schedule.UntilNext(kStart + 1700), 300);
    // After a late timer has taken what it owed, the rhythm of the start is kept.
    ASSERT_EQ(schedule.TakeDue(kStart + 60250), 59);
    EXPECT_DOUBLE_EQ(schedule.UntilNext(kStart + 60250), 750);
}

TEST(TickScheduleTest, AStartForgetsTheTicksOfTheRunBefore) {
    TickSchedule schedule;
    schedule.Start(kStart);
    ASSERT_EQ(schedule.TakeDue(kStart + 5500), 5);
    schedule.Start(kStart + 8000);
    EXPECT_EQ(schedule.TakeDue(kStart + 8999), 0);
    EXPECT_EQ(schedule.TakeDue(kStart + 10000), 2);
}

struct PointsCase {
    MarkStroke stroke;
    std::string points;
};

TEST(MarkPointsTest, ListsTheUsedPointsOfAStroke) {
    const std::vector<PointsCase> cases = {
        {kRightMarkStrokes[0], "2,13 6,18 14,7"},
        {kWrongMarkStrokes[0], "3,7 13,18"},
        {MarkStroke{{MarkPoint{0.5, 12.25}, MarkPoint{15, 0}, MarkPoint{}}, 2}, "0.5,12.25 15,0"},
    };
    for (const PointsCase& c : cases) EXPECT_EQ(PolylinePoints(c.stroke), c.points);
}

}  // namespace
