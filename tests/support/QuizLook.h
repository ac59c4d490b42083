// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Colour.h"
#include "engine/RecordFields.h"

// What the quiz must look like, written down once for every test independently of the code
// under test: the answer colours and the status panel's texts; and a record's right answer.

inline constexpr Rgb kRightColour{0, 128, 0};      // the right answer after a check
inline constexpr Rgb kWrongColour{255, 0, 0};      // a wrong chosen answer after a check
inline constexpr Rgb kSelectedColour{253, 82, 0};  // the chosen answer before the check

// The status panel during an exam: "Осталось времени: 9 мин.  59 сек.    (Ошибок: 0)".
std::string ClockText(int minutes, int seconds, int errors);
// The status panel at the end of an exam: "Экзамен закончен    (Ошибок: 3)".
std::string ExamEndText(int errors);

// The message after an exam's time ran out.
std::string TimeOutText(int answered, int total, int errors);

// A question as a screen reader is told it, for records whose question closes with a mark of
// its own and whose answers do not (as the small bank's): "Вопрос 2 из 10. <question> Ответ 1:
// <answer>. Ответ 2: <answer>. Ответ 3: <answer>. Выбран ответ 1."
std::string QuestionWords(int ordinal, int total, const std::vector<std::string>& fields,
                          int selected);

// An exam lasts ten minutes: its 600th clock tick ends it.
inline constexpr int kExamSeconds = 600;

// The text without the blanks at its ends.
std::string TrimBlanks(std::string_view text);
// The number of the right answer, blanks around it ignored.
int RightRowOf(std::string_view record);
