// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The fields of a question record as they stand, split at every '*': the question, the three
// answers and the number of the right answer for a well-formed record.
std::vector<std::string> RecordFields(std::string_view record);
