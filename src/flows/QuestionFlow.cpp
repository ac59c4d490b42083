// SPDX-License-Identifier: GPL-3.0-or-later
#include "flows/QuestionFlow.h"

#include "Unit2.h"
#include "engine/Protocol.h"
#include "flows/MessageBoxes.h"
#include "flows/ProgramTexts.h"
#include "flows/QuestionFeedback.h"
#include "flows/ReviewButton.h"
#include "flows/SpokenTexts.h"

void QuestionFlow::AnswerRowClick(int row) {
    TForm2& engine = forms_.Engine();
    if (engine.StepEdit == AnswerPhase::kAwaiting) engine.SelectAnswer(row);
}

void QuestionFlow::NextClick() { Press(&TForm2::DataButton4aClick, &TForm2::DataButton5aClick); }

void QuestionFlow::BackClick() { Press(&TForm2::DataButton4bClick, &TForm2::DataButton5bClick); }

void QuestionFlow::Press(void (TForm2::*check)(), void (TForm2::*move)()) {
    TForm2& engine = forms_.Engine();
    const RunMoment before = MomentOf(engine);
    if (engine.StepEdit == AnswerPhase::kAwaiting) {
        (engine.*check)();
        ShowReviewState(forms_.MainMenu(), engine.Mistakes);
    } else if (engine.StepEdit == AnswerPhase::kChecked) {
        (engine.*move)();
    }
    SayWhatChanged(forms_, before);
}

void QuestionFlow::MenuClick() {
    forms_.Questions().Hide();
    forms_.MainMenu().Show();
}

void QuestionFlow::Tick() {
    TForm2& engine = forms_.Engine();
    engine.Timer1Timer();
    // Each whole minute, shown as 60 seconds, is said while the exam is on screen.
    const QuestionWindow& screen = forms_.Questions();
    if (engine.Timer1.Enabled() && screen.Visible() && screen.StatusPanelVisible() &&
        engine.TimeSEdit == kExamStartSeconds) {
        SayWhereTheRunStands(forms_);
    }
}

void QuestionFlow::SayTime() { SayWhereTheRunStands(forms_); }

void QuestionFlow::ReturnToMenu() {
    MenuClick();
    const TForm2& engine = forms_.Engine();
    // An exam moves only forward, and a question is checked before the move: the questions
    // before the shown one were answered, and the shown one too once checked.
    const int answered = engine.QuestionIndex + (engine.StepEdit == AnswerPhase::kChecked ? 1 : 0);
    boxes_.Message(kProgramTitle,
                   TimeOutMessage(answered, engine.DataMemoB.Count(), engine.ErrorCount));
}
