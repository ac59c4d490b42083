// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "flows/Forms.h"
#include "flows/ScreenFlows.h"
#include "ui/QtEventLoop.h"

class AfterFirstPaint;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TickTimer;

// The program's four forms with their screen flows, published through the global instances of
// their units. The main menu is made first and alone, so that it is on screen as soon as can be;
// the rest (the engine, the question and topic screens, the exam clock) is made right after the
// main menu's first paint, or earlier when a flow asks for one of them: a key or click that
// reaches the main menu before that finds every form in place. The question screen is made
// before the engine, which is given it; the engine's Timer1 is driven by a real timer, and what
// the flows post waits in Qt's event loop. Everything lives until the set is destroyed.
class FormSet final : public Forms {
public:
    explicit FormSet(MessageBoxes& boxes);
    ~FormSet() override;
    FormSet(const FormSet&) = delete;
    FormSet& operator=(const FormSet&) = delete;

    TickTimer& Clock();

    // --- Forms ---
    MainMenuView& MainMenu() override;
    TForm2& Engine() override;
    QuestionWindow& Questions() override;
    TopicScreenView& Topics() override;

private:
    // Makes the forms the main menu does not need, once, and has the main menu's flow prepare
    // them.
    void MakeScreens();

    QtEventLoop loop_;
    ScreenFlows flows_;
    std::unique_ptr<TForm1> form1_;
    std::unique_ptr<TForm3> form3_;
    std::unique_ptr<TForm2> form2_;
    std::unique_ptr<TForm4> form4_;
    std::unique_ptr<TickTimer> clock_;
    std::unique_ptr<AfterFirstPaint> afterMenuPaint_;
};
