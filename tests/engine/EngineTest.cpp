// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "FakeScreens.h"
#include "QuizLook.h"
#include "Unit2.h"
#include "engine/Errors.h"

namespace {

constexpr Rgb kNeutral = FakeQuestionScreen::kWindowText;
constexpr Rgb kRed = kWrongColour;
constexpr Rgb kGreen = kRightColour;
constexpr Rgb kSelected = kSelectedColour;

std::string Record(const std::string& question, const std::string& right) {
    return question + "*" + question + " a1*" + question + " a2*" + question + " a3*" + right;
}

std::string Lines(const std::vector<std::string>& records) {
    std::string text;
    for (const auto& record : records) text += record + "\n";
    return text;
}

// The engine with fake windows, the screen flows and a fixed seed.
class EngineTest : public ::testing::Test {
protected:
    EngineTest() { engine.Random.Seed(12345); }

    void StartStudy(const std::vector<std::string>& records) {
        screen.timePanelVisible = false;
        engine.Timer1.SetEnabled(false);
        engine.DataMemoA.SetText(Lines(records));
        engine.DataEdit1 = std::to_string(records.size());
        engine.DataButton1Click();
    }

    // The exam start with every topic list replaced by the given records.
    void StartExamOver(const std::vector<std::vector<std::string>>& topics) {
        for (int topic = 1; topic <= kTopicCount; ++topic) {
            engine.DataMemo(topic).SetText(Lines(topics[static_cast<std::size_t>(topic - 1)]));
        }
        program.mainMenuFlow.ExamStart();
    }

    void ShowOnly(const std::string& record) { StartStudy({record}); }

    // The record on screen, by its question.
    std::string ShownRecord() const {
        for (const auto& line : engine.DataMemoB.Lines()) {
            if (RecordFields(line)[0] == screen.label0) return line;
        }
        return {};
    }

    int RightRowOfShown() const {
        const std::string record = ShownRecord();
        return record.empty() ? 0 : RightRowOf(record);
    }

    void Press(char button) {
        if (button == 'N') flow.NextClick();
        if (button == 'B') flow.BackClick();
    }

    FakeProgram program;
    FakeQuestionScreen& screen = program.screen;
    TForm2& engine = program.engine;
    QuestionFlow& flow = program.questionFlow;
};

std::vector<std::string> ThreeRecords() {
    return {Record("Q1?", "1"), Record("Q2?", "2"), Record("Q3?", "3")};
}

// --- Navigation: the states of the question screen after a sequence of Next and Back ---

struct NavigationCase {
    bool exam;
    std::string presses;
    int index;               // QuestionIndex afterwards
    int shown;               // position of the run list on screen (0-based)
    std::string position;    // the position label
    std::string_view phase;  // StepEdit
    bool next;
    bool back;
};

class NavigationTest : public EngineTest, public ::testing::WithParamInterface<NavigationCase> {};

TEST_P(NavigationTest, ButtonsPositionAndPhaseFollowTheTable) {
    const NavigationCase& c = GetParam();
    if (c.exam) {
        screen.timePanelVisible = true;
        engine.Timer1.SetEnabled(true);
        engine.DataMemoA.SetText(Lines(ThreeRecords()));
        engine.DataEdit1 = "3";
        engine.DataButton1Click();
    } else {
        StartStudy(ThreeRecords());
    }
    for (char button : c.presses) Press(button);

    EXPECT_EQ(engine.QuestionIndex, c.index);
    EXPECT_EQ(screen.label0, engine.DataMemoB.Line(c.shown).substr(0, 3));
    EXPECT_EQ(screen.labelCapacity, c.position);
    EXPECT_EQ(engine.StepEdit, c.phase);
    EXPECT_EQ(screen.button1Enabled, c.next);
    EXPECT_EQ(screen.button2Enabled, c.back);
}

INSTANTIATE_TEST_SUITE_P(
    StudyAndExam, NavigationTest,
    ::testing::Values(
        // Study: inside the run both directions are open.
        NavigationCase{false, "", 0, 0, "1 / 3", AnswerPhase::kAwaiting, true, true},
        NavigationCase{false, "N", 0, 0, "1 / 3", AnswerPhase::kChecked, true, false},
        NavigationCase{false, "NN", 1, 1, "2 / 3", AnswerPhase::kAwaiting, true, true},
        NavigationCase{false, "NNNN", 2, 2, "3 / 3", AnswerPhase::kAwaiting, true, true},
        // Study, first question: Back checks, Back again stops at -1, Next shows it afresh.
        NavigationCase{false, "B", 0, 0, "1 / 3", AnswerPhase::kChecked, false, true},
        NavigationCase{false, "BB", -1, 0, "1 / 3", AnswerPhase::kChecked, true, false},
        NavigationCase{false, "BBN", 0, 0, "1 / 3", AnswerPhase::kAwaiting, true, true},
        // Study, last question: Next checks, Next again stops past the end, Back shows it.
        NavigationCase{false, "NNNNN", 2, 2, "3 / 3", AnswerPhase::kChecked, true, false},
        NavigationCase{false, "NNNNNN", 3, 2, "3 / 3", AnswerPhase::kChecked, false, true},
        NavigationCase{false, "NNNNNNB", 2, 2, "3 / 3", AnswerPhase::kAwaiting, true, true},
        NavigationCase{false, "NNNNNNBN", 2, 2, "3 / 3", AnswerPhase::kChecked, true, false},
        // Study: Back from the second question returns to the first with a fresh phase.
        NavigationCase{false, "NNBB", 0, 0, "1 / 3", AnswerPhase::kAwaiting, true, true},
        // Exam: Back is never open.
        NavigationCase{true, "", 0, 0, "1 / 3", AnswerPhase::kAwaiting, true, false},
        NavigationCase{true, "N", 0, 0, "1 / 3", AnswerPhase::kChecked, true, false},
        NavigationCase{true, "NN", 1, 1, "2 / 3", AnswerPhase::kAwaiting, true, false},
        NavigationCase{true, "NNNNN", 2, 2, "3 / 3", AnswerPhase::kChecked, true, false},
        NavigationCase{true, "NNNNNN", 3, 2, "3 / 3", AnswerPhase::kChecked, false, false}));

TEST_F(EngineTest, ExamEndStopsTheClockAndShowsTheResult) {
    screen.timePanelVisible = true;
    engine.Timer1.SetEnabled(true);
    engine.DataMemoA.SetText(Lines(ThreeRecords()));
    engine.DataEdit1 = "3";
    engine.DataButton1Click();
    for (int question = 0; question < 3; ++question) {
        flow.AnswerRowClick(RightRowOfShown() % 3 + 1);  // always wrong
        Press('N');
        Press('N');
    }
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_EQ(screen.timePanelText, ExamEndText(3));
    EXPECT_EQ(engine.ErrorCount, 3);
}

// --- The record on screen ---

TEST_F(EngineTest, ShowsTheFieldsOfARecordAsTheyStand) {
    ShowOnly("К ушибленному месту необходимо приложить:*Грелку*Холод*Спиртовой компресс*2");
    EXPECT_EQ(screen.label0, "К ушибленному месту необходимо приложить:");
    EXPECT_EQ(screen.labels[1], "Грелку");
    EXPECT_EQ(screen.labels[2], "Холод");
    EXPECT_EQ(screen.labels[3], "Спиртовой компресс");
    EXPECT_EQ(engine.RightAnswer, "2");
    EXPECT_TRUE(screen.visible);
}

TEST_F(EngineTest, KeepsBlanksInsideFieldsAndReadsEmptyFields) {
    ShowOnly(" Вопрос ? *На  3 года.**ответ   *3" + std::string(114, ' '));
    EXPECT_EQ(screen.label0, " Вопрос ? ");
    EXPECT_EQ(screen.labels[1], "На  3 года.");
    EXPECT_EQ(screen.labels[2], "");
    EXPECT_EQ(screen.labels[3], "ответ   ");
    EXPECT_EQ(engine.RightAnswer, "3");
}

TEST_F(EngineTest, TextAfterTheFifthFieldIsIgnored) {
    ShowOnly("Q?*a*b*c*1*лишнее*поле");
    EXPECT_EQ(engine.RightAnswer, "1");
    EXPECT_EQ(engine.StepEdit, AnswerPhase::kAwaiting);
}

TEST_F(EngineTest, AQuestionIsShownWithAnswerOneSelected) {
    ShowOnly(Record("Q?", "2"));
    EXPECT_EQ(screen.CheckedRow(), 1);
    EXPECT_EQ(screen.colours[1], kSelected);
    EXPECT_EQ(screen.colours[2], kNeutral);
    EXPECT_EQ(screen.colours[3], kNeutral);
    for (int row = 1; row <= 3; ++row) {
        EXPECT_TRUE(screen.radioEnabled[static_cast<std::size_t>(row)]);
        EXPECT_FALSE(screen.imageVisible[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(engine.StepEdit, AnswerPhase::kAwaiting);
}

TEST_F(EngineTest, AFieldFiveThatIsNotANumberFailsAfterTheTextsAreShown) {
    ShowOnly(Record("Old?", "1"));
    Press('N');  // phase "1", overlays shown
    engine.DataMemoB.SetText("New?*a*b*c*x\n");
    engine.QuestionIndex = 0;
    EXPECT_THROW(engine.DataButton2Click(), ConversionError);
    EXPECT_EQ(screen.label0, "New?");
    EXPECT_EQ(screen.labels[3], "c");
    EXPECT_EQ(engine.StepEdit, AnswerPhase::kChecked);
    EXPECT_TRUE(screen.imageVisible[1]);
}

TEST_F(EngineTest, ARecordWithTooFewFieldsIsARangeErrorAndKeepsWhatWasFilled) {
    ShowOnly(Record("Old?", "1"));
    engine.DataMemoB.SetText("New?*a*b\n");
    engine.QuestionIndex = 0;
    EXPECT_THROW(engine.DataButton2Click(), RangeError);
    EXPECT_EQ(screen.label0, "New?");
    EXPECT_EQ(screen.labels[1], "a");
    EXPECT_EQ(screen.labels[2], "b");
    EXPECT_EQ(screen.labels[3], "Old? a3");
}

TEST_F(EngineTest, AnEmptyRecordIsARangeError) {
    engine.DataMemoB.SetText("\n");
    engine.QuestionIndex = 0;
    EXPECT_THROW(engine.DataButton2Click(), RangeError);
}

// --- Selecting and checking an answer ---

TEST_F(EngineTest, ClickingAnAnswerSelectsItAlone) {
    ShowOnly(Record("Q?", "1"));
    flow.AnswerRowClick(3);
    EXPECT_EQ(screen.CheckedRow(), 3);
    EXPECT_EQ(screen.colours[1], kNeutral);
    EXPECT_EQ(screen.colours[2], kNeutral);
    EXPECT_EQ(screen.colours[3], kSelected);
}

struct CheckCase {
    std::string rightField;
    int selected;
    std::array<Rgb, 3> colours;
    int errors;
};

class CheckTest : public EngineTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTest, ColoursAndErrorsFollowTheTable) {
    const CheckCase& c = GetParam();
    ShowOnly("Q?*a*b*c*" + c.rightField);
    flow.AnswerRowClick(c.selected);
    Press('N');
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(screen.colours[static_cast<std::size_t>(row)],
                  c.colours[static_cast<std::size_t>(row - 1)])
            << "row " << row;
        EXPECT_FALSE(screen.radioEnabled[static_cast<std::size_t>(row)]);
        EXPECT_TRUE(screen.imageVisible[static_cast<std::size_t>(row)]);
    }
    EXPECT_EQ(engine.ErrorCount, c.errors);
    EXPECT_EQ(engine.StepEdit, AnswerPhase::kChecked);
}

INSTANTIATE_TEST_SUITE_P(
    RightAndWrong, CheckTest,
    ::testing::Values(CheckCase{"1", 1, {kGreen, kNeutral, kNeutral}, 0},
                      CheckCase{"3", 2, {kNeutral, kRed, kGreen}, 1},
                      CheckCase{"2", 3, {kNeutral, kGreen, kRed}, 1},
                      CheckCase{"3" + std::string(114, ' '), 3, {kNeutral, kNeutral, kGreen}, 0},
                      CheckCase{" 2.0 ", 2, {kNeutral, kGreen, kNeutral}, 0},
                      // A right answer outside 1 to 3: nothing turns green, the error counts.
                      CheckCase{"4", 1, {kRed, kNeutral, kNeutral}, 1}));

TEST_F(EngineTest, ClicksAfterTheCheckChangeNothing) {
    ShowOnly(Record("Q?", "2"));
    flow.AnswerRowClick(3);
    Press('N');
    const auto colours = screen.colours;
    flow.AnswerRowClick(1);
    flow.AnswerRowClick(2);
    EXPECT_EQ(screen.CheckedRow(), 3);
    EXPECT_EQ(screen.colours, colours);
}

TEST_F(EngineTest, ButtonsDoNothingBeforeTheFirstQuestion) {
    flow.NextClick();
    flow.BackClick();
    flow.AnswerRowClick(2);
    EXPECT_EQ(screen.CheckedRow(), 0);
    EXPECT_EQ(engine.QuestionIndex, 0);
}

TEST_F(EngineTest, AQuestionShownAgainIsAnsweredAndCountedAgain) {
    StartStudy({Record("Q1?", "1")});
    flow.AnswerRowClick(2);
    Press('N');  // wrong
    Press('N');  // past the end
    Press('B');  // shown again
    EXPECT_EQ(engine.StepEdit, AnswerPhase::kAwaiting);
    EXPECT_EQ(screen.CheckedRow(), 1);
    flow.AnswerRowClick(3);
    Press('N');  // wrong again
    EXPECT_EQ(engine.ErrorCount, 2);
}

// --- Drawing ---

TEST_F(EngineTest, ExamDrawsTenDistinctRecordsAndLeavesTheRest) {
    std::vector<std::string> pool;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        for (const auto& line : engine.DataMemo(topic).Lines()) pool.push_back(line);
    }
    ASSERT_GE(pool.size(), 10u);
    program.mainMenuFlow.ExamStart();

    ASSERT_EQ(engine.DataMemoB.Count(), kExamQuestionCount);
    EXPECT_EQ(engine.DataMemoA.Count(), static_cast<int>(pool.size()) - 10);
    std::vector<std::string> drawn = engine.DataMemoB.Lines();
    EXPECT_EQ(std::set<std::string>(drawn.begin(), drawn.end()).size(), 10u);
    std::vector<std::string> together = engine.DataMemoA.Lines();
    together.insert(together.end(), drawn.begin(), drawn.end());
    std::sort(together.begin(), together.end());
    std::sort(pool.begin(), pool.end());
    EXPECT_EQ(together, pool);
    EXPECT_EQ(screen.labelCapacity, "1 / 10");
}

TEST_F(EngineTest, StudyOfOneTopicIsAPermutationOfItsList) {
    std::vector<std::string> records;
    for (int i = 0; i < 30; ++i) records.push_back(Record("M" + std::to_string(i) + "?", "1"));
    engine.DataMemo(4).SetText(Lines(records));
    TopicChoice choice;
    choice.allTopics = false;
    choice.topics[3] = true;
    program.StartStudy(choice);

    std::vector<std::string> run = engine.DataMemoB.Lines();
    EXPECT_EQ(engine.DataMemoA.Count(), 0);
    EXPECT_NE(run, records) << "30 records should not come out in their own order";
    std::sort(run.begin(), run.end());
    std::sort(records.begin(), records.end());
    EXPECT_EQ(run, records);
    EXPECT_FALSE(engine.Timer1.Enabled());
}

TEST_F(EngineTest, StudyPoolFollowsTheTopicChoice) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        engine.DataMemo(topic).SetText(Lines({Record("T" + std::to_string(topic) + "a?", "1"),
                                              Record("T" + std::to_string(topic) + "b?", "2")}));
    }
    TopicChoice some;
    some.allTopics = false;
    some.topics = {false, true, false, false, false, true};
    program.StartStudy(some);
    EXPECT_EQ(engine.DataMemoB.Count(), 4);
    for (const auto& line : engine.DataMemoB.Lines()) {
        EXPECT_TRUE(line.starts_with("T2") || line.starts_with("T6")) << line;
    }
    // "All topics" wins over the single boxes.
    TopicChoice all;
    all.allTopics = true;
    all.topics = {false, false, false, false, false, false};
    program.StartStudy(all);
    EXPECT_EQ(engine.DataMemoB.Count(), 12);
    EXPECT_EQ(screen.labelCapacity, "1 / 12");
}

TEST_F(EngineTest, TheSameSeedDrawsTheSameRun) {
    std::vector<std::string> records;
    for (int i = 0; i < 20; ++i) records.push_back(Record("R" + std::to_string(i) + "?", "1"));
    engine.Random.Seed(7);
    StartStudy(records);
    const auto first = engine.DataMemoB.Lines();
    engine.Random.Seed(7);
    StartStudy(records);
    EXPECT_EQ(engine.DataMemoB.Lines(), first);
    engine.Random.Seed(8);
    StartStudy(records);
    EXPECT_NE(engine.DataMemoB.Lines(), first);
}

struct BadCountCase {
    std::string count;
    bool conversion;  // otherwise a range error
};

class BadDrawCountTest : public EngineTest, public ::testing::WithParamInterface<BadCountCase> {};

TEST_P(BadDrawCountTest, IsRefusedBeforeAnythingIsDrawn) {
    engine.DataMemoA.SetText(Lines(ThreeRecords()));
    engine.DataEdit1 = GetParam().count;
    if (GetParam().conversion) {
        EXPECT_THROW(engine.DataButton1Click(), ConversionError);
    } else {
        EXPECT_THROW(engine.DataButton1Click(), RangeError);
    }
    EXPECT_EQ(engine.DataMemoA.Count(), 3);
    EXPECT_FALSE(screen.visible);
}

INSTANTIATE_TEST_SUITE_P(Counts, BadDrawCountTest,
                         ::testing::Values(BadCountCase{"DataEdit1", true}, BadCountCase{"", true},
                                           BadCountCase{"0", false}, BadCountCase{"-1", false},
                                           BadCountCase{"4", false}));

// --- The exam clock ---

class ClockTest : public EngineTest {
protected:
    void StartExam() {
        std::vector<std::vector<std::string>> topics(kTopicCount);
        for (int i = 0; i < 12; ++i) {
            topics[static_cast<std::size_t>(i % kTopicCount)].push_back(
                Record("C" + std::to_string(i) + "?", std::to_string(i % 3 + 1)));
        }
        StartExamOver(topics);
    }

    void Ticks(int count) {
        for (int i = 0; i < count; ++i) engine.Timer1Timer();
    }

    static std::string Panel(int minutes, int seconds, int errors) {
        return ClockText(minutes, seconds, errors);
    }
};

TEST_F(ClockTest, CountsDownTenMinutesWithoutEverShowingZeroSeconds) {
    StartExam();
    EXPECT_TRUE(engine.Timer1.Enabled());
    EXPECT_EQ(screen.timePanelText, "");
    const std::vector<std::pair<int, std::pair<int, int>>> checkpoints = {
        {1, {9, 59}}, {59, {9, 1}}, {60, {8, 60}}, {61, {8, 59}}, {540, {0, 60}}, {599, {0, 1}}};
    int done = 0;
    for (const auto& [tick, shown] : checkpoints) {
        Ticks(tick - done);
        done = tick;
        EXPECT_EQ(screen.timePanelText, Panel(shown.first, shown.second, 0)) << "tick " << tick;
    }
    EXPECT_TRUE(screen.visible);
    const int menuShows = program.menu.shows;

    Ticks(1);  // tick 600: time is over
    EXPECT_FALSE(screen.visible);
    EXPECT_TRUE(program.menu.visible);
    EXPECT_EQ(program.menu.shows, menuShows + 1);
    EXPECT_FALSE(engine.Timer1.Enabled());
    const std::string afterTimeOut = screen.timePanelText;
    Ticks(5);
    EXPECT_EQ(screen.timePanelText, afterTimeOut);
    EXPECT_EQ(program.menu.shows, menuShows + 1);
}

TEST_F(ClockTest, TheNextTickShowsANewError) {
    StartExam();
    flow.AnswerRowClick(RightRowOfShown() % 3 + 1);
    Press('N');
    Ticks(1);
    EXPECT_EQ(screen.timePanelText, Panel(9, 59, 1));
}

TEST_F(ClockTest, StandsStillWhileTheQuestionScreenIsHidden) {
    StartExam();
    Ticks(3);
    flow.MenuClick();  // Menu
    Ticks(100);
    EXPECT_EQ(engine.TimeMEdit, "9");
    EXPECT_EQ(engine.TimeSEdit, "57");
    EXPECT_EQ(screen.timePanelText, Panel(9, 57, 0));
    EXPECT_TRUE(engine.Timer1.Enabled()) << "the clock stays enabled but idle";
}

TEST_F(ClockTest, StandsStillInStudy) {
    StartExam();
    Ticks(2);
    screen.timePanelVisible = false;
    engine.Timer1.SetEnabled(true);
    Ticks(10);
    EXPECT_EQ(engine.TimeSEdit, "58");
}

TEST_F(ClockTest, ANewExamStartsTheClockAfresh) {
    StartExam();
    Ticks(75);
    flow.AnswerRowClick(RightRowOfShown() % 3 + 1);
    Press('N');
    flow.MenuClick();
    StartExam();
    EXPECT_EQ(engine.ErrorCount, 0);
    Ticks(1);
    EXPECT_EQ(screen.timePanelText, Panel(9, 59, 0));
}

TEST_F(ClockTest, EnablingARunningClockDoesNotRestartIt) {
    std::vector<bool> changes;
    engine.Timer1.OnEnabledChanged([&](bool on) { changes.push_back(on); });
    StartExam();
    StartExam();
    EXPECT_EQ(changes, std::vector<bool>{true});
}

TEST_F(ClockTest, AClockTextThatIsNotANumberAbandonsTheTick) {
    StartExam();
    engine.TimeSEdit = "TimeSEdit";
    EXPECT_THROW(engine.Timer1Timer(), ConversionError);
    EXPECT_EQ(screen.timePanelText, "");
}

// --- Whole runs ---

TEST_F(ClockTest, AWholeExamOfTenQuestions) {
    StartExam();
    EXPECT_TRUE(screen.visible);
    std::set<std::string> seen;
    for (int question = 1; question <= 10; ++question) {
        EXPECT_EQ(screen.labelCapacity, std::to_string(question) + " / 10");
        EXPECT_FALSE(screen.button2Enabled);
        seen.insert(screen.label0);
        const int right = RightRowOfShown();
        ASSERT_NE(right, 0);
        flow.AnswerRowClick(question <= 3 ? right % 3 + 1 : right);  // three wrong
        Press('N');
        EXPECT_EQ(screen.colours[static_cast<std::size_t>(right)], kGreen);
        Ticks(30);
        Press('N');
    }
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_EQ(screen.timePanelText, ExamEndText(3));
    EXPECT_FALSE(engine.Timer1.Enabled());
    EXPECT_FALSE(screen.button1Enabled);
    EXPECT_FALSE(screen.button2Enabled);
    EXPECT_EQ(screen.labelCapacity, "10 / 10");
    EXPECT_TRUE(screen.visible);
    EXPECT_EQ(engine.DataMemoA.Count(), 2);
}

TEST_F(EngineTest, AWholeStudyRunForwardAndBack) {
    std::vector<std::string> records;
    for (int i = 0; i < 7; ++i) {
        records.push_back(Record("S" + std::to_string(i) + "?", std::to_string(i % 3 + 1)));
    }
    StartStudy(records);
    std::set<std::string> seen;
    int wrong = 0;
    for (int question = 1; question <= 7; ++question) {
        EXPECT_EQ(screen.labelCapacity, std::to_string(question) + " / 7");
        seen.insert(screen.label0);
        const int right = RightRowOfShown();
        const bool answerWrong = question % 2 == 0;
        flow.AnswerRowClick(answerWrong ? right % 3 + 1 : right);
        wrong += answerWrong ? 1 : 0;
        Press('N');
        Press('N');
    }
    EXPECT_EQ(seen.size(), 7u);
    EXPECT_EQ(engine.ErrorCount, wrong);
    EXPECT_EQ(engine.QuestionIndex, 7);
    EXPECT_FALSE(screen.button1Enabled);
    EXPECT_TRUE(screen.button2Enabled);
    // Back through the whole run to the front.
    for (int question = 7; question >= 1; --question) {
        Press('B');
        EXPECT_EQ(screen.labelCapacity, std::to_string(question) + " / 7");
        Press('B');
    }
    Press('B');  // the first question is checked: Back now stops before the front
    EXPECT_EQ(engine.QuestionIndex, -1);
    EXPECT_FALSE(screen.button2Enabled);
    EXPECT_TRUE(screen.button1Enabled);
    EXPECT_EQ(screen.timePanelText, "") << "study never writes the status panel";
}

}  // namespace
