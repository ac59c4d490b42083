// SPDX-License-Identifier: GPL-3.0-or-later
#include "flows/SpokenTexts.h"

#include "engine/NumberText.h"
#include "engine/Protocol.h"

std::string AnswerRowName(int row, const std::string& answer) {
    return "Ответ " + DecimalText(row) + ": " + answer;
}

std::string QuestionAnnouncement(int ordinal, int total, const std::string& question) {
    return "Вопрос " + DecimalText(ordinal) + " из " + DecimalText(total) + ". " + question;
}

std::string CheckAnnouncement(bool right, int rightRow, const std::string& rightAnswer) {
    if (right) return "Верно.";
    return "Неверно. Верный ответ " + DecimalText(rightRow) + ": " + rightAnswer;
}

std::string ExamEndAnnouncement(int errors, int total) {
    return "Экзамен закончен. Ошибок: " + DecimalText(errors) + " из " + DecimalText(total) + ".";
}

std::string PastTheEndAnnouncement(bool beforeFirst) {
    return beforeFirst ? "Это был первый вопрос. «Дальше» вернёт к нему."
                       : "Это был последний вопрос. «Назад» вернёт к нему.";
}

std::string ClockAnnouncement(int minutes, int seconds, int errors) {
    // The clock shows a whole minute as 60 seconds of the minute below: say the time it means.
    const int left = minutes * kSecondsPerMinute + seconds;
    std::string text = "Осталось";
    if (left >= kSecondsPerMinute) text += " " + DecimalText(left / kSecondsPerMinute) + " мин.";
    if (left % kSecondsPerMinute != 0)
        text += " " + DecimalText(left % kSecondsPerMinute) + " сек.";
    return text + " Ошибок: " + DecimalText(errors) + ".";
}

std::string TimeOutMessage(int answered, int total, int errors) {
    return "Время экзамена истекло.\nОтвечено вопросов: " + DecimalText(answered) + " из " +
           DecimalText(total) + ".\nОшибок: " + DecimalText(errors) + ".";
}
