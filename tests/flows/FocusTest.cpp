// SPDX-License-Identifier: GPL-3.0-or-later
// Where the keyboard focus goes on the question screen, as the flows place it for every front
// end: each run opens on its first answer, a step that disables the focused control hands the
// focus on to "Дальше", else "Назад", else the window, never to "В меню"; the number keys and the
// arrows select and focus a row. Extra presses at the ends of a run keep the user in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeScreens.h"
#include "QuizLook.h"
#include "flows/ProgramTexts.h"

namespace {

using Control = QuestionControl;

class FocusTest : public ::testing::Test {
protected:
    FocusTest() { program.engine.Random.Seed(5); }

    void StudyOneTopic() {
        TopicChoice one;
        one.allTopics = false;
        one.topics[3] = true;
        program.StartStudy(one);
    }

    // Enter on the focused control, as the front ends take it: a focused push button is
    // pressed, and elsewhere the flow's Enter.
    void Enter() {
        switch (program.screen.focus) {
            case Control::Back:
                program.questionFlow.BackClick();
                break;
            case Control::Menu:
                program.questionFlow.MenuClick();
                break;
            default:
                program.questionFlow.NextKey();
        }
    }

    FakeProgram program;
};

TEST_F(FocusTest, EachRunOpensOnItsFirstAnswer) {
    program.mainMenuFlow.ExamStart();
    EXPECT_EQ(program.screen.focus, Control::Answer1);
    program.screen.FocusControl(Control::Menu);
    program.questionFlow.MenuClick();
    StudyOneTopic();
    EXPECT_EQ(program.screen.focus, Control::Answer1) << "not where the last run left it";
}

struct StepCase {
    const char* name;
    Control focusBefore;
    bool next;  // "Дальше" pressed, else "Назад"
    int presses;
    Control focusAfter;
};

class StudyFocusTest : public FocusTest, public ::testing::WithParamInterface<StepCase> {};

// Study, from its first question: each case presses one button a number of times from a focus.
TEST_P(StudyFocusTest, TheFocusStaysOnAUsefulControl) {
    const StepCase& c = GetParam();
    StudyOneTopic();
    program.screen.FocusControl(c.focusBefore);
    for (int press = 0; press < c.presses; ++press) {
        if (c.next) {
            program.questionFlow.NextClick();
        } else {
            program.questionFlow.BackClick();
        }
    }
    EXPECT_EQ(program.screen.focus, c.focusAfter);
    EXPECT_TRUE(program.screen.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StudyFocusTest,
    ::testing::Values(
        // The check disables the answer that had the focus: on to "Дальше".
        StepCase{"checkFromAnAnswer", Control::Answer2, true, 1, Control::Next},
        // Checked by "Назад", which disables "Дальше": the focused "Назад" keeps it.
        StepCase{"checkByBack", Control::Back, false, 1, Control::Back},
        // "Назад" before the first question disables itself: on to "Дальше".
        StepCase{"pastTheFirst", Control::Back, false, 2, Control::Next},
        // Checked from an answer by "Назад": "Дальше" is disabled by the check, so "Назад".
        StepCase{"checkByBackFromAnAnswer", Control::Answer1, false, 1, Control::Back},
        // "В меню" keeps the focus the user gave it.
        StepCase{"menuKept", Control::Menu, true, 2, Control::Menu}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTest, ExtraEntersAtTheEndOfAnExamKeepItsResultOnScreen) {
    program.mainMenuFlow.ExamStart();
    for (int press = 0; press < 2 * kExamQuestionCount; ++press) Enter();
    ASSERT_FALSE(program.screen.button1Enabled) << "the exam is over";
    const std::string result = program.screen.timePanelText;
    EXPECT_EQ(result, ExamEndText(program.engine.ErrorCount));
    EXPECT_EQ(program.screen.focus, Control::Window) << "no control of use is left";
    for (int press = 0; press < 5; ++press) Enter();
    EXPECT_TRUE(program.screen.visible);
    EXPECT_FALSE(program.menu.visible);
    EXPECT_EQ(program.screen.timePanelText, result);
}

TEST_F(FocusTest, ExtraEntersAtEitherEndOfAStudyRunKeepItGoing) {
    StudyOneTopic();
    const int total = program.engine.DataMemoB.Count();
    // To the end: each question checked and left by Enter, then more Enters past the end.
    for (int press = 0; press < 2 * total + 5; ++press) Enter();
    // Past the end the focus went to "Назад", and the presses went on backwards through the run.
    EXPECT_TRUE(program.screen.visible);
    EXPECT_FALSE(program.menu.visible);
    EXPECT_GE(program.engine.QuestionIndex, 0);
    EXPECT_LT(program.engine.QuestionIndex, total);
    EXPECT_NE(program.screen.focus, Control::Menu);
    EXPECT_NE(program.screen.focus, Control::Window);

    // To the start by "Назад" alone, then more presses of whatever has the focus.
    program.screen.FocusControl(Control::Back);
    for (int press = 0; press < 2 * total + 5 && program.screen.focus == Control::Back; ++press) {
        Enter();
    }
    EXPECT_TRUE(program.screen.visible);
    EXPECT_FALSE(program.menu.visible);
    EXPECT_NE(program.screen.focus, Control::Menu);
    for (int press = 0; press < 5; ++press) Enter();
    EXPECT_TRUE(program.screen.visible);
    EXPECT_FALSE(program.menu.visible);
}

// A key of the answer rows: 1 to 3 are the number keys.
enum Key { kUp = -1, kDown = -2 };

struct KeyCase {
    const char* name;
    std::vector<int> keys;
    int selected;
};

class RowKeysTest : public FocusTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(RowKeysTest, SelectAndFocusTheRow) {
    program.mainMenuFlow.ExamStart();
    for (int key : GetParam().keys) {
        if (key >= 1) {
            program.questionFlow.AnswerRowKey(key);
        } else {
            EXPECT_TRUE(program.questionFlow.AnswerRowStep(key == kUp ? -1 : +1));
        }
    }
    EXPECT_EQ(program.screen.CheckedRow(), GetParam().selected);
    EXPECT_EQ(program.screen.focus, AnswerControl(GetParam().selected));
    EXPECT_EQ(program.screen.colours[static_cast<std::size_t>(GetParam().selected)],
              kSelectedColour);
}

INSTANTIATE_TEST_SUITE_P(Keys, RowKeysTest,
                         ::testing::Values(KeyCase{"number", {3}, 3}, KeyCase{"down", {kDown}, 2},
                                           KeyCase{"upRoundTheTop", {kUp}, 3},
                                           KeyCase{"downRoundTheBottom", {3, kDown}, 1},
                                           KeyCase{"numberThenUp", {2, kUp}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FocusTest, RowKeysDoNothingOnceTheAnswerIsChecked) {
    program.mainMenuFlow.ExamStart();
    program.questionFlow.AnswerRowKey(2);
    program.questionFlow.NextClick();
    ASSERT_EQ(program.screen.focus, Control::Next);
    program.questionFlow.AnswerRowKey(3);
    EXPECT_EQ(program.screen.CheckedRow(), 2);
    EXPECT_EQ(program.screen.focus, Control::Next);
    EXPECT_FALSE(program.questionFlow.AnswerRowStep(+1)) << "the focus is not on a row";
    EXPECT_EQ(program.screen.CheckedRow(), 2);
}

TEST_F(FocusTest, WindowsOpenOnTheirFirstControl) {
    program.mainMenuFlow.FormActivate();
    EXPECT_EQ(program.menu.firstFocused, 1);
    EXPECT_EQ(program.screen.description, kQuestionKeys);
    program.mainMenuFlow.StudyEntry();
    EXPECT_EQ(program.topics.firstFocused, 1);
    program.topicFlow.Back();
    EXPECT_EQ(program.menu.firstFocused, 2);
    program.mainMenuFlow.ExamStart();
    program.questionFlow.MenuClick();
    EXPECT_EQ(program.menu.firstFocused, 3);
}

}  // namespace
