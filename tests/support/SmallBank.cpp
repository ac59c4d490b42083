// SPDX-License-Identifier: GPL-3.0-or-later
#include "SmallBank.h"

#include <string>

#include "Unit2.h"

void FillSmallBank(TForm2& engine, int base) {
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        std::string text;
        for (int i = 0; i < base + topic; ++i) {
            const std::string id = std::to_string(topic) + "." + std::to_string(i);
            const std::string right = std::to_string((topic + i) % kAnswerRows + 1);
            text += "Вопрос " + id + "?*Ответ А " + id + "*Ответ Б " + id + "*Ответ В " + id + "*" +
                    right + (i == 2 ? "   " : "") + "\n";
        }
        engine.DataMemo(topic).SetText(text);
    }
}
