#include "FormSet.h"

#include "MainMenuWindow.h"
#include "QuestionScreenWindow.h"
#include "TickTimer.h"
#include "TopicWindow.h"
#include "Unit2.h"

FormSet::FormSet(HINSTANCE instance, MessageBoxes& boxes)
    : questionFlow_(*this, boxes), topicFlow_(*this, boxes) {
    mainMenu_ = std::make_unique<MainMenuWindow>(instance, boxes, mainMenuFlow_);
    questions_ = std::make_unique<QuestionScreenWindow>(instance, boxes, questionFlow_);
    engine_ = std::make_unique<TForm2>(*questions_, questionFlow_);
    Form2 = engine_.get();
    topics_ = std::make_unique<TopicWindow>(instance, boxes, topicFlow_);
    clock_ = std::make_unique<TickTimer>(instance, *engine_, questionFlow_, boxes);
}

void FormSet::MakeWindows() {
    questions_->Create();
    topics_->Create();
}

FormSet::~FormSet() {
    clock_.reset();
    topics_.reset();
    Form2 = nullptr;
    engine_.reset();
    questions_.reset();
    mainMenu_.reset();
}

MainMenuView& FormSet::MainMenu() { return *mainMenu_; }
TForm2& FormSet::Engine() { return *engine_; }
QuestionWindow& FormSet::Questions() { return *questions_; }
TopicScreenView& FormSet::Topics() { return *topics_; }
