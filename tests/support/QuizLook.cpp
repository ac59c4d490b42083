// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizLook.h"

std::string ClockText(int minutes, int seconds, int errors) {
    return "Осталось времени: " + std::to_string(minutes) + " мин.  " + std::to_string(seconds) +
           " сек.    (Ошибок: " + std::to_string(errors) + ")";
}

std::string ExamEndText(int errors) {
    return "Экзамен закончен    (Ошибок: " + std::to_string(errors) + ")";
}

int RightRowOf(std::string_view record) { return std::stoi(RecordFields(record).back()); }

std::string TimeOutText(int answered, int total, int errors) {
    return "Время экзамена истекло.\nОтвечено вопросов: " + std::to_string(answered) + " из " +
           std::to_string(total) + ".\nОшибок: " + std::to_string(errors) + ".";
}

std::string QuestionWords(int ordinal, int total, const std::vector<std::string>& fields,
                          int selected) {
    std::string words =
        "Вопрос " + std::to_string(ordinal) + " из " + std::to_string(total) + ". " + fields.at(0);
    for (int row = 1; row <= 3; ++row) {
        words +=
            " Ответ " + std::to_string(row) + ": " + fields.at(static_cast<std::size_t>(row)) + ".";
    }
    return words + " Выбран ответ " + std::to_string(selected) + ".";
}

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}
