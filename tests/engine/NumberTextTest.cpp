// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/Errors.h"
#include "engine/NumberText.h"

namespace {

struct NumberCase {
    std::string text;
    int number;
    std::string normal;
};

class NumberTextTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTextTest, ReadsTheNumberAndItsShortestText) {
    EXPECT_EQ(NumberFromText(GetParam().text), GetParam().number);
    EXPECT_EQ(NumberTextOf(GetParam().text), GetParam().normal);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTextTest,
    ::testing::Values(
        NumberCase{"3", 3, "3"}, NumberCase{" 3 ", 3, "3"}, NumberCase{"3 ", 3, "3"},
        NumberCase{"3" + std::string(114, ' '), 3, "3"}, NumberCase{"\t60\t", 60, "60"},
        NumberCase{"2.6", 3, "2.6"}, NumberCase{"2.4", 2, "2.4"}, NumberCase{"-1", -1, "-1"},
        NumberCase{"+7", 7, "7"}, NumberCase{"007", 7, "7"}, NumberCase{"2.0", 2, "2"},
        NumberCase{"1e2", 100, "100"}, NumberCase{"-0", 0, "0"}, NumberCase{"-2.6", -3, "-2.6"},
        // A half goes to the even neighbour.
        NumberCase{"2.5", 2, "2.5"}, NumberCase{"3.5", 4, "3.5"}, NumberCase{"-2.5", -2, "-2.5"},
        NumberCase{"0.5", 0, "0.5"}, NumberCase{"-0.4", 0, "-0.4"}));

// The shortest text is written fixed or with an exponent, whichever is shorter (fixed on a tie),
// the same with every standard library.
class ShortestTextTest : public ::testing::TestWithParam<std::pair<std::string, std::string>> {};

TEST_P(ShortestTextTest, TakesTheShorterForm) {
    EXPECT_EQ(NumberTextOf(GetParam().first), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ShortestTextTest,
    ::testing::Values(std::pair{"1e20", "1e+20"}, std::pair{"100", "100"},
                      std::pair{"1000000", "1e+06"}, std::pair{"12345678", "12345678"},
                      std::pair{"0.001", "0.001"}, std::pair{"0.0000015", "1.5e-06"},
                      std::pair{"1e-7", "1e-07"}, std::pair{"123456.5", "123456.5"},
                      std::pair{"-2.5e-5", "-2.5e-05"}));

class NotANumberTest : public ::testing::TestWithParam<std::string> {};

TEST_P(NotANumberTest, IsAConversionErrorThatNamesTheText) {
    for (auto convert : {+[](const std::string& t) { return std::to_string(NumberFromText(t)); },
                         +[](const std::string& t) { return NumberTextOf(t); }}) {
        try {
            convert(GetParam());
            ADD_FAILURE() << "no error for «" << GetParam() << "»";
        } catch (const ConversionError& error) {
            EXPECT_NE(std::string(error.what()).find("«" + GetParam() + "»"), std::string::npos)
                << error.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, NotANumberTest,
                         ::testing::Values("", "   ", "DataEdit1", "3a", "a3", "3 4", "1,5", "--1",
                                           "+-1", "++1", "inf", "nan", "1e", "1e999", "0x10",
                                           "три"));

TEST(NumberFromTextTest, ANumberBeyondTheIntegerRangeIsAConversionError) {
    EXPECT_EQ(NumberFromText("2147483647"), 2147483647);
    EXPECT_EQ(NumberFromText("-2147483648"), -2147483647 - 1);
    EXPECT_THROW(NumberFromText("2147483648"), ConversionError);
    EXPECT_THROW(NumberFromText("1e12"), ConversionError);
}

TEST(DecimalTextTest, WritesPlainBaseTen) {
    EXPECT_EQ(DecimalText(0), "0");
    EXPECT_EQ(DecimalText(213), "213");
    EXPECT_EQ(DecimalText(-1), "-1");
}

}  // namespace
