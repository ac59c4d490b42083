// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class MainMenuView;
class MistakeList;

// Gives "Работа над ошибками" the state the list of mistakes calls for: enabled with a hint of
// what it does once there is a mistake, disabled with a hint that there are none yet.
void ShowReviewState(MainMenuView& menu, const MistakeList& mistakes);
