// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeScreens.h"

#include <stdexcept>

namespace {

std::size_t Numbered(int number, int last, const char* what) {
    if (number < 1 || number > last) throw std::out_of_range(what + std::to_string(number));
    return static_cast<std::size_t>(number);
}

}  // namespace

void FakeMainMenu::Show() {
    visible = true;
    ++shows;
}

void FakeTopicScreen::Show() {
    visible = true;
    ++shows;
}

std::size_t FakeTopicScreen::Topic(int topic) { return Numbered(topic, kTopicCount, "topic "); }

std::size_t FakeQuestionScreen::Row(int row) { return Numbered(row, kAnswerRows, "answer row "); }

void FakeQuestionScreen::Show() {
    visible = true;
    ++shows;
}

void FakeQuestionScreen::PrepareRun(RunKind kind) {
    timePanelVisible = kind == RunKind::Exam;
    if (timePanelVisible) timePanelText.clear();
}

void FakeQuestionScreen::SetAnswerText(int row, const std::string& text) {
    labels[Row(row)] = text;
}

void FakeQuestionScreen::SetAnswerColour(int row, Rgb colour) { colours[Row(row)] = colour; }

bool FakeQuestionScreen::AnswerChecked(int row) const { return checked[Row(row)]; }

void FakeQuestionScreen::SetAnswerChecked(int row, bool value) { checked[Row(row)] = value; }

void FakeQuestionScreen::SetAnswerEnabled(int row, bool value) {
    Disabling(AnswerControl(row), value);
    radioEnabled[Row(row)] = value;
}

void FakeQuestionScreen::SetNextEnabled(bool value) {
    Disabling(QuestionControl::Next, value);
    button1Enabled = value;
}

void FakeQuestionScreen::SetBackEnabled(bool value) {
    Disabling(QuestionControl::Back, value);
    button2Enabled = value;
}

void FakeQuestionScreen::Disabling(QuestionControl control, bool enabled) {
    if (!enabled && focus == control) focus = QuestionControl::Window;
}

bool FakeQuestionScreen::ControlEnabled(QuestionControl control) const {
    switch (control) {
        case QuestionControl::Next:
            return button1Enabled;
        case QuestionControl::Back:
            return button2Enabled;
        case QuestionControl::Window:
        case QuestionControl::Menu:
            return true;
        default:
            return radioEnabled[Row(AnswerRowOf(control))];
    }
}

void FakeQuestionScreen::FocusControl(QuestionControl control) {
    if (!ControlEnabled(control)) throw std::logic_error("focus put on a disabled control");
    focus = control;
}

void FakeQuestionScreen::SetOverlayVisible(int row, bool value) { imageVisible[Row(row)] = value; }

int FakeQuestionScreen::CheckedRow() const {
    int found = 0;
    for (int row = 1; row <= kAnswerRows; ++row) {
        if (checked[Row(row)]) {
            if (found != 0) return 0;
            found = row;
        }
    }
    return found;
}

void FakeEventLoop::RunPosted() {
    while (!posted.empty()) {
        auto task = std::move(posted.front());
        posted.pop_front();
        task();
    }
}

FakeProgram::FakeProgram() { menu.Show(); }

void FakeProgram::StartStudy(const TopicChoice& choice) {
    mainMenuFlow.StudyEntry();
    topics.allTopics = choice.allTopics;
    for (int topic = 1; topic <= kTopicCount; ++topic) {
        topics.ticked[static_cast<std::size_t>(topic)] =
            choice.topics[static_cast<std::size_t>(topic - 1)];
    }
    topicFlow.StudyStart();
}
