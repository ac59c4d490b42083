// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The fixed shape of the quiz: the numbers and texts that pass between the engine, the screen
// flows and the windows. The engine keeps numbers as decimal text, so some of them are texts.

// The answer phase of the question on screen (the engine's StepEdit).
namespace AnswerPhase {
inline constexpr std::string_view kAwaiting = "0";  // an answer is being chosen
inline constexpr std::string_view kChecked = "1";   // the chosen answer has been checked
}  // namespace AnswerPhase

// Every question has three answers, shown in rows 1 to 3. A record holds five fields separated
// by '*': the question, the three answers and the number of the right answer.
inline constexpr int kAnswerRows = 3;
inline constexpr int kRecordFields = 5;
inline constexpr char kFieldSeparator = '*';

// An exam: ten questions drawn from the whole bank against a ten-minute clock.
inline constexpr int kExamQuestionCount = 10;
// The clock starts at 9 minutes and 60 seconds: the seconds field counts 60 down to 1, so it
// never shows 0, and a whole minute reads as 60 seconds of the minute below.
inline constexpr std::string_view kExamStartMinutes = "9";
inline constexpr std::string_view kExamStartSeconds = "60";
inline constexpr int kSecondsPerMinute = 60;
// The exam's time as a user is told it: 9 minutes and 60 seconds.
inline constexpr int kExamMinutes = 10;
// The clock ticks once a second.
inline constexpr int kTickMilliseconds = 1000;
