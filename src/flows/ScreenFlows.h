// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/MainMenuFlow.h"
#include "flows/QuestionFlow.h"
#include "flows/TopicFlow.h"

// The three screen flows of a program, wired to its forms and message boxes. Each front end's
// set of forms owns one and hands each window its flow; the question flow is also the engine's
// Menu action.
struct ScreenFlows {
    ScreenFlows(Forms& forms, MessageBoxes& boxes, EventLoop& loop)
        : mainMenu(forms, boxes), question(forms, boxes, loop), topics(forms, boxes) {}

    MainMenuFlow mainMenu;
    QuestionFlow question;
    TopicFlow topics;
};
