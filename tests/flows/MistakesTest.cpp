// SPDX-License-Identifier: GPL-3.0-or-later
// "Работа над ошибками": the list of records answered wrong at their latest check, fed by the
// checks of exams and study runs, and the study run over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FakeScreens.h"
#include "QuizLook.h"
#include "SmallBank.h"
#include "engine/MistakeList.h"
#include "flows/ProgramTexts.h"

namespace {

// --- The list itself ---

struct NoteCase {
    const char* name;
    std::vector<std::pair<std::string, bool>> checks;  // record, answered right
    std::vector<std::string> listed;                   // afterwards, in order
};

class MistakeListTest : public ::testing::TestWithParam<NoteCase> {};

TEST_P(MistakeListTest, KeepsTheRecordsWrongAtTheirLatestCheck) {
    MistakeList list;
    for (const auto& [record, right] : GetParam().checks) list.Note(record, right);
    EXPECT_EQ(list.Records(), GetParam().listed);
    EXPECT_EQ(list.Empty(), GetParam().listed.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, MistakeListTest,
    ::testing::Values(NoteCase{"wrongThenRight", {{"A", false}, {"A", true}}, {}},
                      NoteCase{"rightThenWrong", {{"A", true}, {"A", false}}, {"A"}},
                      NoteCase{"wrongTwice", {{"A", false}, {"A", false}}, {"A"}},
                      NoteCase{"inOrderOfFirstMistake",
                               {{"B", false}, {"A", false}, {"C", true}, {"B", false}},
                               {"B", "A"}},
                      NoteCase{"rightOnly", {{"A", true}, {"B", true}}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Fed by the checks, through the screens ---

class MistakesTest : public ::testing::Test {
protected:
    MistakesTest() {
        program.engine.Random.Seed(5);
        FillSmallBank(program.engine, 5);
        program.mainMenuFlow.FormActivate();
    }

    std::string Shown() const {
        return program.engine.DataMemoB.Line(program.engine.QuestionIndex);
    }

    // Answers the question on screen right or wrong and moves on; returns its record.
    std::string Answer(bool right) {
        const std::string record = Shown();
        const int rightRow = RightRowOf(record);
        program.questionFlow.AnswerRowClick(right ? rightRow : rightRow % kAnswerRows + 1);
        program.questionFlow.NextClick();  // the check
        program.questionFlow.NextClick();  // the move
        return record;
    }

    std::set<std::string> Listed() const {
        const auto& records = program.engine.Mistakes.Records();
        return {records.begin(), records.end()};
    }

    FakeProgram program;
};

TEST_F(MistakesTest, TheButtonLooksInactiveUntilTheFirstWrongCheck) {
    EXPECT_FALSE(program.menu.reviewAvailable);
    EXPECT_EQ(program.menu.reviewHint, kNoMistakesHint);
    program.mainMenuFlow.ExamStart();
    Answer(true);
    EXPECT_FALSE(program.menu.reviewAvailable);
    Answer(false);
    EXPECT_TRUE(program.menu.reviewAvailable) << "available during the run on screen";
    EXPECT_EQ(program.menu.reviewHint, kMistakesHint);
}

TEST_F(MistakesTest, AnExamsWrongAnswersAreTheReviewsQuestions) {
    program.mainMenuFlow.ExamStart();
    std::set<std::string> wrong;
    for (int question = 0; question < kExamQuestionCount; ++question) {
        const bool right = question % 3 == 0;
        const std::string record = Answer(right);
        if (!right) wrong.insert(record);
    }
    EXPECT_EQ(Listed(), wrong);

    program.questionFlow.MenuClick();
    program.mainMenuFlow.MistakesReview();
    EXPECT_TRUE(program.screen.visible);
    EXPECT_FALSE(program.screen.timePanelVisible) << "a review is a study run, without a clock";
    EXPECT_FALSE(program.engine.Timer1.Enabled());
    const auto run = program.engine.DataMemoB.Lines();
    EXPECT_EQ(std::set<std::string>(run.begin(), run.end()), wrong);
    EXPECT_EQ(run.size(), wrong.size());
    EXPECT_EQ(program.screen.labelCapacity, "1 / " + std::to_string(wrong.size()));
}

TEST_F(MistakesTest, StudyAndExamFeedTheSameList) {
    TopicChoice all;
    program.StartStudy(all);
    const std::string first = Answer(false);
    EXPECT_EQ(Listed(), std::set<std::string>{first});

    // The same record answered right in a review leaves the list.
    program.questionFlow.MenuClick();
    program.mainMenuFlow.MistakesReview();
    ASSERT_EQ(Shown(), first);
    Answer(true);
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(program.menu.reviewAvailable);
}

TEST_F(MistakesTest, PressedWithNothingToReviewItSaysWhyAndStaysInTheMenu) {
    program.mainMenuFlow.MistakesReview();
    EXPECT_TRUE(program.menu.visible);
    EXPECT_FALSE(program.screen.visible);
    ASSERT_EQ(program.boxes.shown.size(), 1u);
    EXPECT_FALSE(program.boxes.shown[0].error);
    EXPECT_EQ(program.boxes.shown[0].text, kNoMistakesMessage);

    // Once the only mistake is mended, the same again.
    program.mainMenuFlow.ExamStart();
    const std::string wrong = Answer(false);
    program.questionFlow.MenuClick();
    program.mainMenuFlow.MistakesReview();
    ASSERT_TRUE(program.screen.visible);
    Answer(true);
    program.questionFlow.MenuClick();
    program.mainMenuFlow.MistakesReview();
    EXPECT_FALSE(program.screen.visible);
    EXPECT_EQ(program.boxes.shown.size(), 2u);
}

TEST_F(MistakesTest, QuestionsLeftUncheckedAtTimeOutDoNotJoin) {
    program.mainMenuFlow.ExamStart();
    const std::string wrong = Answer(false);
    program.questionFlow.AnswerRowClick(RightRowOf(Shown()) % kAnswerRows + 1);  // not checked
    for (int tick = 0; tick < kExamSeconds; ++tick) program.engine.Timer1Timer();
    ASSERT_TRUE(program.menu.visible);
    EXPECT_EQ(Listed(), std::set<std::string>{wrong});
}

}  // namespace
