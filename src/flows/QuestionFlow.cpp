#include "flows/QuestionFlow.h"

#include "Unit2.h"
#include "engine/Protocol.h"
#include "flows/ReviewButton.h"

void QuestionFlow::AnswerRowClick(int row) {
    TForm2& engine = forms_.Engine();
    if (engine.StepEdit == AnswerPhase::kAwaiting) engine.SelectAnswer(row);
}

void QuestionFlow::NextClick() {
    TForm2& engine = forms_.Engine();
    if (engine.StepEdit == AnswerPhase::kAwaiting) {
        engine.DataButton4aClick();
        ShowReviewState(forms_.MainMenu(), engine.Mistakes);
    } else if (engine.StepEdit == AnswerPhase::kChecked) {
        engine.DataButton5aClick();
    }
}

void QuestionFlow::BackClick() {
    TForm2& engine = forms_.Engine();
    if (engine.StepEdit == AnswerPhase::kAwaiting) {
        engine.DataButton4bClick();
        ShowReviewState(forms_.MainMenu(), engine.Mistakes);
    } else if (engine.StepEdit == AnswerPhase::kChecked) {
        engine.DataButton5bClick();
    }
}

void QuestionFlow::MenuClick() {
    forms_.Questions().Hide();
    forms_.MainMenu().Show();
}
