#include "QuizLook.h"

std::string ClockText(int minutes, int seconds, int errors) {
    return "Осталось времени: " + std::to_string(minutes) + " мин.  " + std::to_string(seconds) +
           " сек.    (Ошибок: " + std::to_string(errors) + ")";
}

std::string ExamEndText(int errors) {
    return "Экзамен закончен    (Ошибок: " + std::to_string(errors) + ")";
}

std::vector<std::string> RecordFields(std::string_view record) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t star = record.find('*', from);
        fields.emplace_back(record.substr(from, star - from));
        if (star == std::string_view::npos) return fields;
        from = star + 1;
    }
}

int RightRowOf(std::string_view record) { return std::stoi(RecordFields(record).back()); }

std::string TrimBlanks(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}
