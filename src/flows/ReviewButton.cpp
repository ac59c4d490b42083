// SPDX-License-Identifier: GPL-3.0-or-later
#include "flows/ReviewButton.h"

#include "engine/MistakeList.h"
#include "flows/ProgramTexts.h"
#include "flows/WindowViews.h"

void ShowReviewState(MainMenuView& menu, const MistakeList& mistakes) {
    const bool any = !mistakes.Empty();
    menu.SetReviewButton(any, any ? kMistakesHint : kNoMistakesHint);
}
