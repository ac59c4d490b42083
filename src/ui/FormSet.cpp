// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormSet.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "ui/AfterFirstPaint.h"
#include "ui/TickTimer.h"

FormSet::FormSet(MessageBoxes& boxes) : flows_(*this, boxes, loop_) {
    form1_ = std::make_unique<TForm1>(flows_.mainMenu);
    Form1 = form1_.get();
    afterMenuPaint_ = std::make_unique<AfterFirstPaint>(*form1_, loop_, [this] { MakeScreens(); });
}

FormSet::~FormSet() {
    afterMenuPaint_.reset();
    clock_.reset();
    Form4 = nullptr;
    form4_.reset();
    Form2 = nullptr;
    form2_.reset();
    Form3 = nullptr;
    form3_.reset();
    Form1 = nullptr;
    form1_.reset();
}

void FormSet::MakeScreens() {
    if (clock_) return;
    // Made whole or not at all: a failure leaves no half set for the next use to find.
    auto form3 = std::make_unique<TForm3>(flows_.question);
    auto form2 = std::make_unique<TForm2>(*form3, flows_.question);
    auto form4 = std::make_unique<TForm4>(flows_.topics);
    auto clock = std::make_unique<TickTimer>(*form2, flows_.question);
    form3_ = std::move(form3);
    Form3 = form3_.get();
    form2_ = std::move(form2);
    Form2 = form2_.get();
    form4_ = std::move(form4);
    Form4 = form4_.get();
    clock_ = std::move(clock);
    flows_.mainMenu.ScreensMade();
}

MainMenuView& FormSet::MainMenu() { return *form1_; }

TForm2& FormSet::Engine() {
    MakeScreens();
    return *form2_;
}

QuestionWindow& FormSet::Questions() {
    MakeScreens();
    return *form3_;
}

TopicScreenView& FormSet::Topics() {
    MakeScreens();
    return *form4_;
}

TickTimer& FormSet::Clock() {
    MakeScreens();
    return *clock_;
}
