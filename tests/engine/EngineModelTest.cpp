// SPDX-License-Identifier: GPL-3.0-or-later
// A long randomized run: random user actions and clock ticks against the engine, with the
// rules of the question screen checked after every action. A failure prints the seed; set
// GUARD_MODEL_SEED to replay it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>
#include <string>

#include "FakeScreens.h"
#include "ModelSeed.h"
#include "QuizLook.h"
#include "SmallBank.h"
#include "Unit2.h"

namespace {

constexpr Rgb kNeutral = FakeQuestionScreen::kWindowText;

class ModelRun {
public:
    explicit ModelRun(std::uint32_t seed) : random_(seed) {
        engine_.Random.Seed(seed);
        FillSmallBank(engine_, 5);
    }

    void Step() {
        const int action = std::uniform_int_distribution<int>(0, 99)(random_);
        if (action < 3) {
            StartExam();
        } else if (action < 5) {
            StartStudy();
        } else if (action < 6) {
            flow_.MenuClick();
        } else if (action < 20) {
            flow_.AnswerRowClick(std::uniform_int_distribution<int>(1, kAnswerRows)(random_));
        } else if (action < 40) {
            Press(true);
        } else if (action < 50) {
            Press(false);
        } else {
            Tick();
        }
        CheckRules();
    }

private:
    void StartExam() {
        program_.mainMenuFlow.ExamStart();
        NewRun(true, kExamQuestionCount);
    }

    void StartStudy() {
        TopicChoice choice;
        choice.allTopics = std::bernoulli_distribution(0.3)(random_);
        for (auto& topic : choice.topics) topic = std::bernoulli_distribution(0.4)(random_);
        choice.topics[static_cast<std::size_t>(std::uniform_int_distribution<int>(0, 5)(random_))] =
            true;  // the topic screen refuses an empty choice
        // A study run holds the whole pool: every record of the chosen topics.
        int chosenRecords = 0;
        for (int topic = 1; topic <= kTopicCount; ++topic) {
            if (choice.allTopics || choice.topics[static_cast<std::size_t>(topic - 1)]) {
                chosenRecords += engine_.DataMemo(topic).Count();
            }
        }
        program_.StartStudy(choice);
        NewRun(false, chosenRecords);
    }

    void NewRun(bool exam, int length) {
        exam_ = exam;
        running_ = true;
        ended_ = false;
        errors_ = 0;
        ticks_ = 0;
        const auto& lines = engine_.DataMemoB.Lines();
        ASSERT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), lines.size())
            << "a record repeats within the run";
        ASSERT_EQ(engine_.DataMemoB.Count(), length) << "the run's length";
    }

    // Next or Back as the window offers them: a disabled button cannot be pressed.
    void Press(bool next) {
        if (!running_ || !screen_.visible) return;
        if (!(next ? screen_.button1Enabled : screen_.button2Enabled)) return;
        const bool checking = engine_.StepEdit == AnswerPhase::kAwaiting;
        const int selected = screen_.CheckedRow();
        const std::string record = engine_.DataMemoB.Line(engine_.QuestionIndex);
        const int before = engine_.QuestionIndex;
        if (next) {
            flow_.NextClick();
        } else {
            flow_.BackClick();
        }
        if (checking) {
            const int right = RightRowOf(record);
            if (selected != right) ++errors_;
            for (int row = 1; row <= kAnswerRows; ++row) {
                const Rgb expected = row == right      ? kRightColour
                                     : row == selected ? kWrongColour
                                                       : kNeutral;
                ASSERT_EQ(screen_.colours[static_cast<std::size_t>(row)], expected)
                    << "row " << row << " after a check";
            }
            ASSERT_EQ(next ? screen_.button2Enabled : screen_.button1Enabled, false);
        } else {
            ASSERT_EQ(engine_.QuestionIndex, before + (next ? 1 : -1));
            if (exam_ && engine_.QuestionIndex == engine_.QuestionTotal) ended_ = true;
        }
    }

    void Tick() {
        if (!engine_.Timer1.Enabled()) return;  // a stopped timer delivers no ticks
        const std::string minutes = engine_.TimeMEdit, seconds = engine_.TimeSEdit;
        const std::string panel = screen_.timePanelText;
        const bool counting = screen_.visible && screen_.timePanelVisible;
        engine_.Timer1Timer();
        if (!counting) {
            ASSERT_EQ(engine_.TimeMEdit, minutes) << "the clock moved while hidden";
            ASSERT_EQ(engine_.TimeSEdit, seconds);
            ASSERT_EQ(screen_.timePanelText, panel);
            return;
        }
        ++ticks_;
        ASSERT_NE(engine_.TimeSEdit, "0") << "the clock shows 0 seconds";
        if (ticks_ == kExamSeconds) {
            ASSERT_FALSE(screen_.visible) << "time-out returns to the menu";
            ASSERT_FALSE(engine_.Timer1.Enabled());
            running_ = false;
        } else {
            const int left = kExamSeconds - ticks_;
            ASSERT_EQ(screen_.timePanelText,
                      ClockText((left - 1) / 60, (left - 1) % 60 + 1, errors_));
        }
    }

    void CheckRules() {
        if (!running_) return;
        ASSERT_EQ(engine_.ErrorCount, errors_);
        if (exam_) {
            ASSERT_FALSE(screen_.button2Enabled) << "Back in an exam";
        }
        if (ended_) {
            ASSERT_FALSE(engine_.Timer1.Enabled());
            ASSERT_EQ(screen_.timePanelText, ExamEndText(errors_));
        }
        const int index = engine_.QuestionIndex;
        const int total = engine_.DataMemoB.Count();
        const int shown = std::clamp(index, 0, total - 1);
        ASSERT_EQ(screen_.labelCapacity, std::to_string(shown + 1) + " / " + std::to_string(total));
        const std::string record = engine_.DataMemoB.Line(shown);
        ASSERT_EQ(screen_.label0, RecordFields(record)[0]);
        if (engine_.StepEdit == AnswerPhase::kAwaiting) {
            const int selected = screen_.CheckedRow();
            ASSERT_NE(selected, 0) << "exactly one answer is selected";
            for (int row = 1; row <= kAnswerRows; ++row) {
                ASSERT_EQ(screen_.colours[static_cast<std::size_t>(row)],
                          row == selected ? kSelectedColour : kNeutral);
                ASSERT_TRUE(screen_.radioEnabled[static_cast<std::size_t>(row)]);
                ASSERT_FALSE(screen_.imageVisible[static_cast<std::size_t>(row)]);
            }
        } else {
            ASSERT_EQ(engine_.StepEdit, AnswerPhase::kChecked);
            for (int row = 1; row <= kAnswerRows; ++row) {
                ASSERT_FALSE(screen_.radioEnabled[static_cast<std::size_t>(row)]);
                ASSERT_TRUE(screen_.imageVisible[static_cast<std::size_t>(row)]);
            }
        }
    }

    std::mt19937 random_;
    FakeProgram program_;
    FakeQuestionScreen& screen_ = program_.screen;
    TForm2& engine_ = program_.engine;
    QuestionFlow& flow_ = program_.questionFlow;
    bool running_ = false;
    bool exam_ = false;
    bool ended_ = false;
    int errors_ = 0;
    int ticks_ = 0;
};

TEST(EngineModelTest, HundredThousandRandomActionsKeepTheRules) {
    const std::uint32_t seed = ModelSeed();
    SCOPED_TRACE("replay with GUARD_MODEL_SEED=" + std::to_string(seed));
    ModelRun run(seed);
    for (int action = 0; action < 100000; ++action) {
        run.Step();
        if (::testing::Test::HasFatalFailure() || ::testing::Test::HasNonfatalFailure()) {
            FAIL() << "after action " << action;
        }
    }
}

}  // namespace
