// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// What the question screen says in words, for those who do not see it: to a screen reader, and
// in the message box after a timed-out exam.

// The name a screen reader gives an answer row: "Ответ 2: <answer>"
std::string AnswerRowName(int row, const std::string& answer);
// "Вопрос 3 из 10. <question>"
std::string QuestionAnnouncement(int ordinal, int total, const std::string& question);
// "Верно." or "Неверно. Верный ответ 2: <answer>"
std::string CheckAnnouncement(bool right, int rightRow, const std::string& rightAnswer);
// "Экзамен закончен. Ошибок: 3 из 10."
std::string ExamEndAnnouncement(int errors, int total);
// Moved past either end of a study run.
std::string PastTheEndAnnouncement(bool beforeFirst);
// The time left as the clock texts give it, in words: minutes 7 and seconds 60 say
// "Осталось 8 мин. Ошибок: 1.", minutes 7 and seconds 30 "Осталось 7 мин. 30 сек. Ошибок: 1.".
std::string ClockAnnouncement(int minutes, int seconds, int errors);
// The message after the exam's time ran out: how many questions were answered, and the errors.
std::string TimeOutMessage(int answered, int total, int errors);
