// SPDX-License-Identifier: GPL-3.0-or-later
// res/sources.tsv names, for every record of the bank, the act and article (or the document)
// its right answer rests on. An entry is found by the topic number and the question text, so
// reordering a list does not break it; a changed question must take its entry along.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "QuizLook.h"
#include "engine/Bank.h"
#include "engine/TextList.h"

namespace {

constexpr const char* kHeader = "# list\tquestion\tsource";

struct Entry {
    int topic = 0;
    std::string question;
    std::string source;
};

// One line of the file: the topic number 1..6, the question, a source that is not blank.
std::optional<Entry> ParseEntry(const std::string& line) {
    const auto firstTab = line.find('\t');
    if (firstTab == std::string::npos) return std::nullopt;
    const auto secondTab = line.find('\t', firstTab + 1);
    if (secondTab == std::string::npos || line.find('\t', secondTab + 1) != std::string::npos) {
        return std::nullopt;
    }
    const std::string number = line.substr(0, firstTab);
    if (number.size() != 1 || number[0] < '1' || number[0] > '0' + kTopicCount) {
        return std::nullopt;
    }
    Entry entry{number[0] - '0', line.substr(firstTab + 1, secondTab - firstTab - 1),
                line.substr(secondTab + 1)};
    if (entry.question.empty() || entry.question != TrimBlanks(entry.question)) return std::nullopt;
    if (TrimBlanks(entry.source).empty()) return std::nullopt;
    return entry;
}

using Key = std::pair<int, std::string>;

// Every record of the bank by its key, with where it stands.
std::map<Key, std::string> BankQuestions() {
    std::map<Key, std::string> questions;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        const TextList list(BankListText(topic));
        for (int i = 0; i < list.Count(); ++i) {
            const std::string& record = list.Line(i);
            questions.emplace(
                Key{topic, TrimBlanks(RecordFields(record)[0])},
                "res/DataMemo" + std::to_string(topic) + ".txt:" + std::to_string(i + 1));
        }
    }
    return questions;
}

TEST(SourcesTest, EveryRecordHasExactlyOneSourceAndEverySourceARecord) {
    std::ifstream file(GUARD_SOURCES_FILE);
    ASSERT_TRUE(file) << "cannot read " << GUARD_SOURCES_FILE;
    std::string line;
    ASSERT_TRUE(std::getline(file, line));
    EXPECT_EQ(line, kHeader) << "res/sources.tsv:1";

    const auto questions = BankQuestions();
    std::map<Key, int> entries;
    for (int lineNo = 2; std::getline(file, line); ++lineNo) {
        const auto entry = ParseEntry(line);
        if (!entry) {
            ADD_FAILURE() << "res/sources.tsv:" << lineNo << ": not «list<TAB>question<TAB>source»";
            continue;
        }
        const Key key{entry->topic, entry->question};
        ++entries[key];
        EXPECT_TRUE(questions.contains(key))
            << "res/sources.tsv:" << lineNo << ": no record of list " << entry->topic << " asks «"
            << entry->question << "»";
    }
    for (const auto& [key, where] : questions) {
        const auto found = entries.find(key);
        const int count = found == entries.end() ? 0 : found->second;
        EXPECT_EQ(count, 1) << where << " has " << count << " entries in res/sources.tsv";
    }
}

struct LineCase {
    std::string line;
    bool valid;
};

class SourceLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SourceLineTest, TakesOnlyATopicAQuestionAndASource) {
    EXPECT_EQ(ParseEntry(GetParam().line).has_value(), GetParam().valid) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(
    Lines, SourceLineTest,
    ::testing::Values(LineCase{"1\tВопрос?\tУК РФ, ст. 37", true},
                      LineCase{"6\tВопрос:\tНаставление", true}, LineCase{"1\tВопрос?\t", false},
                      LineCase{"1\tВопрос?\t   ", false}, LineCase{"1\tВопрос?", false},
                      LineCase{"0\tВопрос?\tУК РФ", false}, LineCase{"7\tВопрос?\tУК РФ", false},
                      LineCase{"12\tВопрос?\tУК РФ", false}, LineCase{"1\t\tУК РФ", false},
                      LineCase{"1\tВопрос? \tУК РФ", false},
                      LineCase{"1\tВопрос?\tУК РФ\tлишнее", false}));

}  // namespace
