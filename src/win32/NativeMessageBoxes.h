// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flows/MessageBoxes.h"

// The program's message boxes as Windows' own modal message boxes, owned by the window in front.
class NativeMessageBoxes final : public MessageBoxes {
public:
    void Error(const std::string& caption, const std::string& text) override;
    void Message(const std::string& caption, const std::string& text) override;
};
