// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/Forms.h"

class MessageBoxes;

// What the main menu's handlers do: the first activation, the way into study through the topic
// screen, and the exam start. The main menu window forwards its events here.
class MainMenuFlow {
public:
    MainMenuFlow(Forms& forms, MessageBoxes& boxes) : forms_(forms), boxes_(boxes) {}

    // On the first activation only: seeds the draw, sets the three window captions, the question
    // screen's description, the version line and the state of "Работа над ошибками", and puts
    // the focus on the first button.
    void FormActivate();
    // "Изучение": the topic screen, every topic ticked and the single topics disabled.
    void StudyEntry();
    // "Экзамен": ten questions of the whole bank against a ten-minute clock.
    void ExamStart();
    // "Работа над ошибками": a study run over the questions answered wrong at their latest
    // check, in random order; with no such question, a message that there are none yet.
    void MistakesReview();

private:
    Forms& forms_;
    MessageBoxes& boxes_;
    bool activated_ = false;
};
