// SPDX-License-Identifier: GPL-3.0-or-later
// Engine steps beside floors measured in the same run: what the standard library needs for the
// bare work of each step (shuffling the 213 records of the bank; splitting one record at "*").
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "FakeScreens.h"
#include "Unit2.h"

namespace {

std::vector<std::string> BankLines() {
    FakeProgram program;
    std::vector<std::string> lines;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        for (const auto& line : program.engine.DataMemo(topic).Lines()) lines.push_back(line);
    }
    return lines;
}

std::string LongestRecord() {
    const auto lines = BankLines();
    return *std::max_element(lines.begin(), lines.end(),
                             [](const auto& a, const auto& b) { return a.size() < b.size(); });
}

struct Engine {
    Engine() { engine.Random.Seed(1); }
    FakeProgram program;
    TForm2& engine = program.engine;
};

// --- Floors ---

void FloorShuffleBank(benchmark::State& state) {
    auto lines = BankLines();
    std::mt19937 random(1);
    for (auto _ : state) {
        std::shuffle(lines.begin(), lines.end(), random);
        benchmark::DoNotOptimize(lines.data());
    }
}
BENCHMARK(FloorShuffleBank);

void FloorSplitRecord(benchmark::State& state) {
    const std::string record = LongestRecord();
    std::vector<std::string> fields;
    for (auto _ : state) {
        fields.clear();
        std::string_view rest = record;
        for (std::size_t star; (star = rest.find('*')) != std::string_view::npos;) {
            fields.emplace_back(rest.substr(0, star));
            rest.remove_prefix(star + 1);
        }
        fields.emplace_back(rest);
        benchmark::DoNotOptimize(fields.data());
    }
}
BENCHMARK(FloorSplitRecord);

// --- Engine steps ---

void ExamStart(benchmark::State& state) {
    Engine e;
    for (auto _ : state) e.program.mainMenuFlow.ExamStart();
}
BENCHMARK(ExamStart);

void StudyStartAllTopics(benchmark::State& state) {
    Engine e;
    e.program.topics.allTopics = true;
    for (auto _ : state) e.program.topicFlow.StudyStart();
}
BENCHMARK(StudyStartAllTopics);

void ShowLongestRecord(benchmark::State& state) {
    Engine e;
    e.engine.DataMemoB.SetText(LongestRecord() + "\n");
    e.engine.QuestionIndex = 0;
    for (auto _ : state) e.engine.DataButton2Click();
}
BENCHMARK(ShowLongestRecord);

void CheckAnswer(benchmark::State& state) {
    Engine e;
    e.engine.DataMemoB.SetText(LongestRecord() + "\n");
    e.engine.QuestionIndex = 0;
    e.engine.DataButton2Click();
    for (auto _ : state) e.engine.DataButton4Click();
}
BENCHMARK(CheckAnswer);

void MoveForwardAndBack(benchmark::State& state) {
    Engine e;
    e.program.StartStudy(TopicChoice{});
    for (auto _ : state) {
        e.engine.DataButton5aClick();
        e.engine.DataButton5bClick();
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(MoveForwardAndBack);

}  // namespace

BENCHMARK_MAIN();
