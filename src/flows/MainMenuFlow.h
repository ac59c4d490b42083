#pragma once

#include "flows/Forms.h"

// What the main menu's handlers do: the first activation, the way into study through the topic
// screen, and the exam start. The main menu window forwards its events here.
class MainMenuFlow {
public:
    explicit MainMenuFlow(Forms& forms) : forms_(forms) {}

    // On the first activation only: seeds the draw and sets the three window captions.
    void FormActivate();
    // "Изучение": the topic screen, every topic ticked and the single topics disabled.
    void StudyEntry();
    // "Экзамен": ten questions of the whole bank against a ten-minute clock.
    void ExamStart();

private:
    Forms& forms_;
    bool activated_ = false;
};
