// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// clang-format off
#include <windows.h>
// clang-format on

#include "MessageOnlyWindow.h"

class MessageBoxes;
class QuestionFlow;
class TForm2;

// The real one-second timer behind the engine's Timer1: a Windows timer on a message-only window
// runs while the engine's timer flag is set, and each of its ticks is the question screen flow's
// tick (the engine's Timer1Timer).
class TickTimer {
public:
    TickTimer(HINSTANCE instance, TForm2& engine, QuestionFlow& flow, MessageBoxes& boxes);
    ~TickTimer();
    TickTimer(const TickTimer&) = delete;
    TickTimer& operator=(const TickTimer&) = delete;

private:
    void Run(bool running);

    TForm2& engine_;
    QuestionFlow& flow_;
    MessageBoxes& boxes_;
    MessageOnlyWindow window_;
};
