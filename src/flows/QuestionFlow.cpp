#include "flows/QuestionFlow.h"

#include "Unit2.h"
#include "engine/Protocol.h"

void QuestionFlow::AnswerRowClick(int row) {
    TForm2& engine = forms_.Engine();
    if (engine.StepEdit == AnswerPhase::kAwaiting) engine.SelectAnswer(row);
}

void QuestionFlow::NextClick() {
    TForm2& engine = forms_.Engine();
    if (engine.StepEdit == AnswerPhase::kAwaiting) {
        engine.DataButton4aClick();
    } else if (engine.StepEdit == AnswerPhase::kChecked) {
        engine.DataButton5aClick();
    }
}

void QuestionFlow::BackClick() {
    TForm2& engine = forms_.Engine();
    if (engine.StepEdit == AnswerPhase::kAwaiting) {
        engine.DataButton4bClick();
    } else if (engine.StepEdit == AnswerPhase::kChecked) {
        engine.DataButton5bClick();
    }
}

void QuestionFlow::MenuClick() {
    forms_.Questions().Hide();
    forms_.MainMenu().Show();
}
