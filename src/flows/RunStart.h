// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QuestionWindow;
class WindowView;

// A run start: the calling window (the main menu or the topic screen) gives way, the start sets
// the run up and the engine shows the question screen. When the start fails before the question
// screen is up (a draw that cannot be made), the calling window comes back, so that a window
// stays on screen; the failure goes on to the error box.
void StartRunFrom(WindowView& caller, const QuestionWindow& question,
                  const std::function<void()>& start);
