// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/Forms.h"

// What the main menu's handlers do: the first activation, the way into study through the topic
// screen, and the exam start. The main menu window forwards its events here.
class MainMenuFlow {
public:
    explicit MainMenuFlow(Forms& forms) : forms_(forms) {}

    // On the first activation only: seeds the draw, sets the three window captions, the version
    // line and the state of "Работа над ошибками".
    void FormActivate();
    // "Изучение": the topic screen, every topic ticked and the single topics disabled.
    void StudyEntry();
    // "Экзамен": ten questions of the whole bank against a ten-minute clock.
    void ExamStart();
    // "Работа над ошибками": a study run over the questions answered wrong at their latest
    // check, in random order.
    void MistakesReview();

private:
    Forms& forms_;
    bool activated_ = false;
};
