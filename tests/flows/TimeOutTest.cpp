// SPDX-License-Identifier: GPL-3.0-or-later
// The end of an exam's time: the tick that runs out finishes writing the clock before the
// result's box opens, so that an exam started from the main menu while the box is open gets a
// clock of its own.
#include <gtest/gtest.h>

#include "FakeScreens.h"
#include "QuizLook.h"

namespace {

// Ticks, letting the event loop run after each, until a box has been shown or twice an exam's
// time has passed; returns the ticks.
int TickUntilABox(FakeProgram& program) {
    const std::size_t before = program.boxes.shown.size();
    int ticks = 0;
    while (program.boxes.shown.size() == before && ticks < 2 * kExamSeconds) {
        program.questionFlow.Tick();
        ++ticks;
        program.loop.RunPosted();
    }
    return ticks;
}

TEST(TimeOutTest, AnExamStartedWhileTheResultIsOpenRunsItsFullTime) {
    FakeProgram program;
    program.engine.Random.Seed(3);
    int started = 0;
    program.boxes.whileOpen = [&](const RecordingBoxes::Box&) {
        if (started++ == 0) program.mainMenuFlow.ExamStart();
    };

    program.mainMenuFlow.ExamStart();
    EXPECT_EQ(TickUntilABox(program), kExamSeconds);
    ASSERT_EQ(started, 1);
    // The new exam's clock, untouched by the tick that ended the old one.
    EXPECT_TRUE(program.screen.visible);
    EXPECT_EQ(program.engine.TimeMEdit, "9");
    EXPECT_EQ(program.engine.TimeSEdit, "60");
    EXPECT_EQ(program.screen.timePanelText, "") << "empty until the new clock's first tick";
    program.questionFlow.Tick();
    EXPECT_EQ(program.screen.timePanelText, ClockText(9, 59, 0));

    EXPECT_EQ(TickUntilABox(program), kExamSeconds - 1) << "the rest of the new exam's time";
}

TEST(TimeOutTest, TheResultWaitsForTheTickToFinish) {
    FakeProgram program;
    program.engine.Random.Seed(3);
    std::string statusWhenOpen;
    program.boxes.whileOpen = [&](const RecordingBoxes::Box&) {
        statusWhenOpen = program.screen.timePanelText;
    };
    program.mainMenuFlow.ExamStart();
    for (int tick = 0; tick < kExamSeconds; ++tick) program.questionFlow.Tick();
    EXPECT_TRUE(program.boxes.shown.empty()) << "not inside the tick";
    EXPECT_TRUE(program.menu.visible);
    program.loop.RunPosted();
    ASSERT_EQ(program.boxes.shown.size(), 1u);
    // The timed-out tick's own writes (the clock past its end) came before the box.
    EXPECT_EQ(statusWhenOpen, program.screen.timePanelText);
    EXPECT_EQ(program.engine.TimeMEdit, "-1");
}

}  // namespace
