// SPDX-License-Identifier: GPL-3.0-or-later
#include "flows/RunStart.h"

#include "flows/WindowViews.h"

void StartRunFrom(WindowView& caller, const QuestionWindow& question,
                  const std::function<void()>& start) {
    caller.Hide();
    try {
        start();
    } catch (...) {
        if (!question.Visible()) caller.Show();
        throw;
    }
}
