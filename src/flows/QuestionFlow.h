// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/Forms.h"

class EventLoop;
class MessageBoxes;

// What the question screen's handlers do: selecting an answer row, Next and Back, Menu, the
// clock's ticks and the request for the time left. It is also the Menu action the exam clock
// performs when the time is over, which then tells the exam's result in a message box. After
// every step the keyboard focus is left where it is of use (QuestionFocus.h).
class QuestionFlow : public MenuAction {
public:
    QuestionFlow(Forms& forms, MessageBoxes& boxes, EventLoop& loop)
        : forms_(forms), boxes_(boxes), loop_(loop) {}

    // A click on answer row 1 to 3 (its text or its radio button): selects the row while an
    // answer is awaited, otherwise nothing.
    void AnswerRowClick(int row);
    // The row's number key: selects the row and puts the focus on it while an answer is
    // awaited, otherwise nothing.
    void AnswerRowKey(int row);
    // Up (-1) or Down (+1) with the focus on an answer row: the row above or below, round the
    // ends, is selected and focused while an answer is awaited. False when the focus is not on
    // an answer row, so that the key keeps its usual meaning.
    bool AnswerRowStep(int step);
    // "Дальше" and "Назад": the first press in a question checks the answer, the second moves.
    void NextClick();
    void BackClick();
    // Enter away from the push buttons (a focused push button takes Enter itself, as each front
    // end's buttons do): what "Дальше" does while it is enabled, nothing at an end of the run.
    void NextKey();
    // "В меню": hides the question screen and shows the main menu; the run stays where it is.
    void MenuClick();
    // One second of the exam clock (the engine's Timer1Timer); each whole minute is said.
    void Tick();
    // Says the time left and the errors in an exam, the position in study.
    void SayTime();

    // Time-out: back to the main menu, then the exam's result in a message box, so that the
    // score of a timed-out exam is not lost. The box waits for the tick that timed out to
    // finish: it is posted to the event loop.
    void ReturnToMenu() override;

private:
    // Next or Back: the first press in a question runs the check step, the second the move.
    void Press(void (TForm2::*check)(), void (TForm2::*move)());

    Forms& forms_;
    MessageBoxes& boxes_;
    EventLoop& loop_;
};
