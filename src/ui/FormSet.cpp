// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormSet.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "ui/TickTimer.h"

FormSet::FormSet(MessageBoxes& boxes) : flows_(*this, boxes, loop_) {
    form1_ = std::make_unique<TForm1>(flows_.mainMenu);
    Form1 = form1_.get();
    form3_ = std::make_unique<TForm3>(flows_.question);
    Form3 = form3_.get();
    form2_ = std::make_unique<TForm2>(*form3_, flows_.question);
    Form2 = form2_.get();
    form4_ = std::make_unique<TForm4>(flows_.topics);
    Form4 = form4_.get();
    clock_ = std::make_unique<TickTimer>(*form2_, flows_.question);
}

FormSet::~FormSet() {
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

MainMenuView& FormSet::MainMenu() { return *form1_; }
TForm2& FormSet::Engine() { return *form2_; }
QuestionWindow& FormSet::Questions() { return *form3_; }
TopicScreenView& FormSet::Topics() { return *form4_; }
