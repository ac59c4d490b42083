// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/TextList.h"

namespace {

TEST(TextListTest, ReadingOrDeletingOutsideTheListIsHarmless) {
    TextList list("a\nb\n");
    EXPECT_EQ(list.Line(-1), "");
    EXPECT_EQ(list.Line(2), "");
    list.Delete(-1);
    list.Delete(2);
    EXPECT_EQ(list.Count(), 2);
    list.Delete(0);
    EXPECT_EQ(list.Text(), "b\n");
}

TEST(TextListTest, MovingALineFillsItsPlaceFromTheEnd) {
    TextList list("a\nb\nc\nd\n");
    TextList target("x\n");
    list.MoveLineTo(1, target);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "d", "c"}));
    list.MoveLineTo(2, target);
    list.MoveLineTo(5, target);
    list.MoveLineTo(-1, target);
    EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "d"}));
    EXPECT_EQ(target.Lines(), (std::vector<std::string>{"x", "b", "c"}));
    list.MoveLineTo(0, target);
    list.MoveLineTo(0, target);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(target.Text(), "x\nb\nc\na\nd\n");
}

TEST(TextListTest, AppendingAListIsJoiningTheWholeTexts) {
    TextList pool("a\n");
    const TextList topic("b\nc\n");
    TextList joined("a\n");
    joined.SetText(joined.Text() + topic.Text());
    pool.Append(topic);
    EXPECT_EQ(pool.Lines(), joined.Lines());
    pool.Delete(1);
    EXPECT_EQ(topic.Lines(), (std::vector<std::string>{"b", "c"})) << "the source keeps its lines";
}

TEST(TextListTest, TheWholeTextEndsEveryLineWithALineBreak) {
    TextList list;
    EXPECT_EQ(list.Text(), "");
    list.Add("one");
    list.Add("");
    list.Add("three ");
    EXPECT_EQ(list.Text(), "one\n\nthree \n");
}

struct SplitCase {
    std::string text;
    std::vector<std::string> lines;
};

class TextListSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(TextListSplitTest, SetTextReplacesTheLines) {
    TextList list("old\n");
    list.SetText(GetParam().text);
    EXPECT_EQ(list.Lines(), GetParam().lines);
}

TEST_P(TextListSplitTest, ALastingTextSplitsAsSetTextDoes) {
    TextList list("old\n");
    list.SetLastingText(GetParam().text);
    EXPECT_EQ(list.Count(), static_cast<int>(GetParam().lines.size()));
    EXPECT_EQ(list.Lines(), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, TextListSplitTest,
                         ::testing::Values(SplitCase{"", {}}, SplitCase{"a", {"a"}},
                                           SplitCase{"a\n", {"a"}}, SplitCase{"a\nb", {"a", "b"}},
                                           SplitCase{"a\n\nb\n", {"a", "", "b"}},
                                           SplitCase{"\n", {""}},
                                           SplitCase{"a\r\nb\r\n", {"a", "b"}},
                                           SplitCase{"  a  \n", {"  a  "}}));

// Whatever first touches a list given a lasting text, in either role, leaves both lists as
// they would be had the text been split at once.
TEST(TextListTest, ALastingTextIsSplitBeforeItsFirstUse) {
    using Use = std::function<void(TextList & used, TextList & other)>;
    const std::vector<std::pair<std::string, Use>> uses = {
        {"Line", [](TextList& used, TextList& other) { other.Add(used.Line(1)); }},
        {"Add", [](TextList& used, TextList&) { used.Add("z"); }},
        {"Delete", [](TextList& used, TextList&) { used.Delete(0); }},
        {"Clear", [](TextList& used, TextList&) { used.Clear(); }},
        {"SetText", [](TextList& used, TextList&) { used.SetText("y\n"); }},
        {"Append to it", [](TextList& used, TextList& other) { used.Append(other); }},
        {"Append it", [](TextList& used, TextList& other) { other.Append(used); }},
        {"MoveLineTo from it", [](TextList& used, TextList& other) { used.MoveLineTo(0, other); }},
        {"MoveLineTo into it", [](TextList& used, TextList& other) { other.MoveLineTo(0, used); }},
        {"Text", [](TextList& used, TextList& other) { other.SetText(used.Text()); }},
        {"copy", [](TextList& used, TextList& other) { other = used; }},
    };
    const std::string text = "a\nb\nc\n";
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        TextList splitAtOnce(text), lasting, otherOfSplit("x\n"), otherOfLasting("x\n");
        lasting.SetLastingText(text);
        use(splitAtOnce, otherOfSplit);
        use(lasting, otherOfLasting);
        EXPECT_EQ(lasting.Lines(), splitAtOnce.Lines());
        EXPECT_EQ(otherOfLasting.Lines(), otherOfSplit.Lines());
    }
}

TEST(TextListTest, JoiningWholeTextsJoinsTheLines) {
    TextList pool("a\n");
    const TextList topic("b\nc\n");
    pool.SetText(pool.Text() + topic.Text());
    EXPECT_EQ(pool.Lines(), (std::vector<std::string>{"a", "b", "c"}));
}

}  // namespace
