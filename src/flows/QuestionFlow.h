#pragma once

#include "flows/Forms.h"

// What the question screen's handlers do: selecting an answer row, Next and Back, and Menu.
// It is also the Menu action the exam clock performs when the time is over.
class QuestionFlow : public MenuAction {
public:
    explicit QuestionFlow(Forms& forms) : forms_(forms) {}

    // A click on answer row 1 to 3 (its text or its radio button) or its number key: selects
    // the row while an answer is awaited, otherwise nothing.
    void AnswerRowClick(int row);
    // "Дальше" and "Назад": the first press in a question checks the answer, the second moves.
    void NextClick();
    void BackClick();
    // "В меню": hides the question screen and shows the main menu; the run stays where it is.
    void MenuClick();

    void ReturnToMenu() override { MenuClick(); }

private:
    Forms& forms_;
};
