// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/WindowViews.h"

class TForm2;

// The program's four forms: the main menu, the quiz engine, the question screen and the topic
// screen. The screen flows and the windows refer to each other, so a flow is given this set and
// looks a form up when it acts: every form exists by then. Each front end's set of forms
// implements it; the flows' tests use one of fakes.
class Forms {
public:
    virtual ~Forms() = default;
    virtual MainMenuView& MainMenu() = 0;
    virtual TForm2& Engine() = 0;
    virtual QuestionWindow& Questions() = 0;
    virtual TopicScreenView& Topics() = 0;
};
