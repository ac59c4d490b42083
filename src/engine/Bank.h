// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "ProgramConfig.h"

// The question bank built into the program: six topic lists, one question record per line,
// each line ending in a line break. The build generates the texts from res/DataMemo1.txt to
// res/DataMemo6.txt and refuses a malformed record.

// The whole text of topic list 1 to kTopicCount.
std::string_view BankListText(int topic);
